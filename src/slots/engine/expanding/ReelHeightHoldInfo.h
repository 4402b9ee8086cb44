#pragma once

#include "core/Prelude.h"

namespace casino {

/// The animator state that holds a reel at one height.
struct ReelHeightHoldInfo {
    static void describe(Description<ReelHeightHoldInfo>& type);

    int height = 0;
    std::string holdAnimation;
};

} // namespace casino
