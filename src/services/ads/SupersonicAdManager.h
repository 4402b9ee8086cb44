#pragma once

#include "core/Prelude.h"

namespace casino {

/// Shows rewarded videos.
class SupersonicAdManager {
public:
    // TODO(ads): show videos. Until then these members answer as an inactive feature would.
    static inline std::string SUPERSONIC_APP_KEY;
    static inline int viewLimit = -1;
};

} // namespace casino
