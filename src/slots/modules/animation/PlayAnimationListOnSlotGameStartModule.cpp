/*
 * Hands the configured list to AnimationListController and yields on the coroutine, so this hook
 * finishes only when the controller's routine does; the JSON passed at game start is not used.
 */
#include "slots/modules/animation/PlayAnimationListOnSlotGameStartModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayAnimationListOnSlotGameStartModule, SlotModule);

void PlayAnimationListOnSlotGameStartModule::describe(Description<PlayAnimationListOnSlotGameStartModule>& type)
{
    type.field("animationInfo", &PlayAnimationListOnSlotGameStartModule::animationInfo);
}

Routine PlayAnimationListOnSlotGameStartModule::executeOnSlotGameStarted(Shared<JSON>)
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(animationInfo, {}, true));
}

} // namespace casino
