#pragma once

#include "slots/engine/expanding/ReelChangeData.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Grows or shrinks the reel area when an outcome pays another payline set than the spin before: the reels of the
/// new layout are shown, the old layout's reset is played first, and reels beyond what the set pays stop silently.
class ChangeReelSizeModule : public SlotModule {
public:
    static void describe(Description<ChangeReelSizeModule>& type);

    bool needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    void executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    bool needsToExecutePreReelsStopSpinning() override { return true; }
    Routine executePreReelsStopSpinning() override;

    Routine animateReel(ReelChangeData data);
    /// The factors apply to the sizes that the machine began with, not to the current ones.
    void updatePaylineScale(
        float verticalSpacingMultiplier, float payboxSizeMultiplier_x, float payboxSizeMultiplier_y);

    static inline const std::string PRE_REEL_CHANGE_FANFARE_AUDIO_KEY = "pre_scale_fanfare";

    Ref<Animator> reelsAnimator;
    List<ReelChangeData> reelChangeData;
    List<ReelChangeData> reelResetData;
    std::string basePaylineSet;
    float PRE_REEL_CHANGE_FANFARE_AUDIO_DELAY = 0;
    /// The set of the layout on screen.
    std::string previousPaylineSet;
};

} // namespace casino
