#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Plays one configured animation, with its sounds, when the game starts; the start waits for its blocking part.
class PlayAnimationOnSlotGameStartModule : public SlotModule {
public:
    static void describe(Description<PlayAnimationOnSlotGameStartModule>& type);

    bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) override { return true; }
    Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) override;

protected:
    AnimationListController::AnimationInformation animationInfo;
};

} // namespace casino
