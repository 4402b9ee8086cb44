#pragma once

#include "bonus/modular/PickingGameModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Plays each pick item's own animations when that item is picked.
class PickingGameAnimateByPickClickModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameAnimateByPickClickModule>& type);

    /// An item and what it plays when picked.
    struct LinkedPickAnimation {
        static void describe(Description<LinkedPickAnimation>& type);

        Ref<PickingGameBasePickItem> pickItem;
        AnimationListController::AnimationInformationList animationList;
    };

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override { return true; }
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    /// None, with a warning, for an item that has no list.
    const AnimationListController::AnimationInformationList* getListForPickItem(
        const Ref<PickingGameBasePickItem>& pickItem) const;

    List<LinkedPickAnimation> linkedPickAnimations;
};

} // namespace casino
