#pragma once

#include "bonus/modular/PickingGameModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Plays, as a portal's picking game ends, the closing animations of the kind of bonus that was picked.
class PickingGamePortalAnimateOnRoundEndModule : public PickingGameModule {
public:
    static void describe(Description<PickingGamePortalAnimateOnRoundEndModule>& type);

    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override { return isEndOfGame; }
    Routine executeOnRoundEnd(bool isEndOfGame) override;

    AnimationListController::AnimationInformationList freespinsAnimationInformation;
    AnimationListController::AnimationInformationList pickingAnimationInformation;
    AnimationListController::AnimationInformationList creditsAnimationInformation;
    /// Played when the picked kind has no list of its own.
    AnimationListController::AnimationInformationList generalAnimationInformation;
};

} // namespace casino
