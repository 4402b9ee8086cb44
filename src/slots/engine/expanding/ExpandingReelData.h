#pragma once

#include "slots/engine/expanding/ReelExpansionAnimation.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The strip and the animations of one reel that can grow.
struct ExpandingReelData {
    static void describe(Description<ExpandingReelData>& type);

    Ref<Animator> reelExpansionAnimator;
    std::string reelStripKeyName;
    List<ReelExpansionAnimation> reelExpansionAnimations;
};

} // namespace casino
