#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Plays one animator state when a sliding machine's reels begin to slide and another when they have slid.
class PlayAnimatiorOnSlideModule : public SlotModule {
public:
    static void describe(Description<PlayAnimatiorOnSlideModule>& type);

    bool needsToExecuteOnReelsSlidingCallback() override { return true; }
    Routine executeOnReelsSlidingCallback() override;
    bool needsToExecuteOnReelsSlidingEnded() override { return true; }
    Routine executeOnReelsSlidingEnded() override;

    Ref<Animator> slideAnimator;
    std::string SLIDE_START_ANIMATION_NAME;
    std::string SLIDE_STOP_ANIMATION_NAME;
};

} // namespace casino
