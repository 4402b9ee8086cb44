/*
 * Hands the single configured animation to AnimationListController and yields on its coroutine, so
 * this hook ends only when that routine does; the JSON argument is not used.
 */
#include "slots/modules/animation/PlayAnimationOnSlotGameStartModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayAnimationOnSlotGameStartModule, SlotModule);

void PlayAnimationOnSlotGameStartModule::describe(Description<PlayAnimationOnSlotGameStartModule>& type)
{
    type.field("animationInfo", &PlayAnimationOnSlotGameStartModule::animationInfo);
}

Routine PlayAnimationOnSlotGameStartModule::executeOnSlotGameStarted(Shared<JSON>)
{
    co_yield StartCoroutine(AnimationListController::playAnimationInformation(animationInfo, true));
}

} // namespace casino
