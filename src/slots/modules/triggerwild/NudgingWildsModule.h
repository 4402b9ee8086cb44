#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class StandardMutation;

/// A tall wild that stopped partly off the window slides into place: each reel that the server names is moved, a
/// fraction of a cell a frame, until the wild's first cell sits in the top row. The stop is paid once every nudge ends.
class NudgingWildsModule : public SlotModule {
public:
    static void describe(Description<NudgingWildsModule>& type);

    bool needsToExecutePreReelsStopSpinning() override;
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppingReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppingReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override { return !nudgeCoroutines.empty(); }
    Routine executeOnReelsStoppedCallback() override;

    /// Moves the reel by `offset` whole cells: down when it is positive, up when negative.
    Routine nudge(Shared<SlotReel> reel, int offset);

    float nudgeDelay = 0;
    /// Cells slid a frame.
    float nudgeStep = 0;
    /// One per reel, by its id less one.
    List<AnimationListController::AnimationInformationList> preNudgeUpAnimations;
    List<AnimationListController::AnimationInformationList> preNudgeDownAnimations;

protected:
    Shared<StandardMutation> mutation;
    List<Shared<RuxoCoroutine>> nudgeCoroutines;
};

} // namespace casino
