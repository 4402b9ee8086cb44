#pragma once

#include "core/Prelude.h"

namespace casino {

/// Credits for watching a video.
class WatchToEarn {
public:
    // TODO(rewards): offering and rewarding the videos.
    static inline int inventory = 0;
    static inline int64_t rewardAmount = 0;
};

} // namespace casino
