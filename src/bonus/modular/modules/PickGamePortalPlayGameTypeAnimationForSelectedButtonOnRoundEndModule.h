#pragma once

#include "bonus/modular/PickingGameModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Plays, as a portal's picking game ends, the animations that the tapped item has for the kind of bonus it led to.
class PickGamePortalPlayGameTypeAnimationForSelectedButtonOnRoundEndModule : public PickingGameModule {
public:
    static void describe(Description<PickGamePortalPlayGameTypeAnimationForSelectedButtonOnRoundEndModule>& type);

    /// An item and what it plays for each kind of bonus.
    struct PickItemAnimationInformation {
        static void describe(Description<PickItemAnimationInformation>& type);

        Ref<PickingGameBasePickItem> pickItem;
        AnimationListController::AnimationInformationList freespinsAnimationInformation;
        AnimationListController::AnimationInformationList pickingAnimationInformation;
        AnimationListController::AnimationInformationList creditsAnimationInformation;
    };

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override { return true; }
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override { return isEndOfGame && pickedItemIndex != -1; }
    Routine executeOnRoundEnd(bool isEndOfGame) override;

    List<PickItemAnimationInformation> pickItemAnimationBehaviorList;
    int pickedItemIndex = -1;
};

} // namespace casino
