#pragma once

#include "core/Prelude.h"

namespace casino {

/// The weekly social event.
class PlayerLoveWeek {
public:
    // TODO(campaigns): read the event's length from live data.
    static void getData() {}
    static int eventLength() { return 0; }
    static void init() {}
    static inline std::string favoriteGame;
};

} // namespace casino
