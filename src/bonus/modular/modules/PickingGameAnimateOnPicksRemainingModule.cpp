/*
 * Plays one animation list when a pick advance leaves the game's displayed pick count at one of
 * the target counts and the count is moving in the wanted direction. The decision is made in
 * needsToExecuteOnAdvancePick, and the routine then plays unconditionally.
 */
#include "bonus/modular/modules/PickingGameAnimateOnPicksRemainingModule.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameAnimateOnPicksRemainingModule, PickingGameModule);

void PickingGameAnimateOnPicksRemainingModule::describe(Description<PickingGameAnimateOnPicksRemainingModule>& type)
{
    using M = PickingGameAnimateOnPicksRemainingModule;
    type.field("targetPickCounts", &M::targetPickCounts)
        .field("onPicksDecreasing", &M::onPicksDecreasing)
        .field("animationInfoList", &M::animationInfoList);
}

bool PickingGameAnimateOnPicksRemainingModule::needsToExecuteOnAdvancePick()
{
    const Ref<ModularChallengeGame> game = roundVariantParent ? roundVariantParent->gameParent : nullptr;
    // Both tests must hold. With targets 3 and 1 and onPicksDecreasing true, 3 left while the game
    // reports a decrease plays the list, but 3 left after a gain does not.
    return game && targetPickCounts.contains(game->getDisplayedPicksRemaining())
        && game->isPicksDecreasing() == onPicksDecreasing;
}

Routine PickingGameAnimateOnPicksRemainingModule::executeOnAdvancePick()
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(animationInfoList));
}

} // namespace casino
