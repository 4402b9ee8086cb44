/*
 * Looks up the clicked item among linkedPickAnimations and plays the list linked to it, with the
 * click routine waiting until the list has played. An item without a link plays nothing and only
 * leaves a warning in the log.
 */
#include "bonus/modular/modules/PickingGameAnimateByPickClickModule.h"

#include "bonus/modular/PickingGameBasePickItem.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameAnimateByPickClickModule, PickingGameModule);

void PickingGameAnimateByPickClickModule::LinkedPickAnimation::describe(Description<LinkedPickAnimation>& type)
{
    type.field("pickItem", &LinkedPickAnimation::pickItem).field("animationList", &LinkedPickAnimation::animationList);
}

void PickingGameAnimateByPickClickModule::describe(Description<PickingGameAnimateByPickClickModule>& type)
{
    type.field("linkedPickAnimations", &PickingGameAnimateByPickClickModule::linkedPickAnimations);
}

const AnimationListController::AnimationInformationList* PickingGameAnimateByPickClickModule::getListForPickItem(
    const Ref<PickingGameBasePickItem>& pickItem) const
{
    // Has to loop by reference: the address returned points into linkedPickAnimations itself, so
    // it holds only as long as that list is not changed.
    for (const LinkedPickAnimation& linked : linkedPickAnimations) {
        if (linked.pickItem == pickItem)
            return &linked.animationList;
    }
    // The message reads the item's scene object, so pickItem must not be null when no link
    // matches.
    logWarning(
        "Failed to find a linked pick animation for pickItem: " + pickItem->sceneObject()->path() + " - return null!");
    return nullptr;
}

Routine PickingGameAnimateByPickClickModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    if (const AnimationListController::AnimationInformationList* list = getListForPickItem(pickItem))
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(*list));
}

} // namespace casino
