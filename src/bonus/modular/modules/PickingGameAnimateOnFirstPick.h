#pragma once

#include "bonus/modular/PickingGameModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Plays its animations on the first pick of its round.
class PickingGameAnimateOnFirstPick : public PickingGameModule {
public:
    static void describe(Description<PickingGameAnimateOnFirstPick>& type);

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    AnimationListController::AnimationInformationList animationInfoList;
};

} // namespace casino
