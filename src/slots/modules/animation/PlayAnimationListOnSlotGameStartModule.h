#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Plays a configured list of animations, with their sounds, when the game starts, and waits for its blocking ones.
class PlayAnimationListOnSlotGameStartModule : public SlotModule {
public:
    static void describe(Description<PlayAnimationListOnSlotGameStartModule>& type);

    bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) override { return true; }
    Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) override;

protected:
    AnimationListController::AnimationInformationList animationInfo;
};

} // namespace casino
