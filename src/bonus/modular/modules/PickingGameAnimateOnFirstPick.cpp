/*
 * Plays one animation list when the entry being picked is the first entry of the outcome's current
 * round. The test sits in needsToExecuteOnItemClick, so executeOnItemClick plays without checking
 * again.
 */
#include "bonus/modular/modules/PickingGameAnimateOnFirstPick.h"

#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameAnimateOnFirstPick, PickingGameModule);

void PickingGameAnimateOnFirstPick::describe(Description<PickingGameAnimateOnFirstPick>& type)
{
    type.field("animationInfoList", &PickingGameAnimateOnFirstPick::animationInfoList);
}

bool PickingGameAnimateOnFirstPick::needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // A missing variant or outcome gives a null round, which the test below turns into a plain no.
    const Shared<ModularChallengeGameOutcomeRound> round = pickingVariantParent && pickingVariantParent->outcome
        ? pickingVariantParent->outcome->getCurrentRound()
        : nullptr;
    // The count is checked before entry 0 is read. In a round with entries A, B and C, A passes
    // while B and C do not.
    return pickData && round && round->entryCount() > 0 && (*round->entries)[0] == pickData;
}

Routine PickingGameAnimateOnFirstPick::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(animationInfoList));
}

} // namespace casino
