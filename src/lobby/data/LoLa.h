#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// The lobby's layout file.
class LoLa {
public:
    // TODO(lobby): fetch the layout. Until then these members answer as an inactive feature would.
    static inline std::string versionUrl;
    static inline Shared<GameTimerRange> sneakPreviewTimeRange;
};

} // namespace casino
