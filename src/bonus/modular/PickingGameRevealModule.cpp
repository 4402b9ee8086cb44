/*
 * Plays the reveal of a picked or leftover item and counts up credits. A click passes through
 * executeBasicOnRevealPick to executeOnRevealPick, which subclasses can replace or switch off, and
 * which reads the entry from the round. pickingVariantParent must therefore be set by a round init
 * before any reveal.
 */
#include "bonus/modular/PickingGameRevealModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameRevealModule, PickingGameModule);

void PickingGameRevealModule::describe(Description<PickingGameRevealModule>& type)
{
    type.field("ambientAnimationInformationOnReveal", &PickingGameRevealModule::ambientAnimationInformationOnReveal)
        .field("rollupAnimations", &PickingGameRevealModule::rollupAnimations)
        .field("rollupFinishedAnimations", &PickingGameRevealModule::rollupFinishedAnimations);
}

Routine PickingGameRevealModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
}

Routine PickingGameRevealModule::executeBasicOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    // A subclass that answers no here skips the reveal, and the click step ends at once.
    if (needsToExecuteOnRevealPick())
        co_yield StartCoroutine(executeOnRevealPick(pickItem));
}

Routine PickingGameRevealModule::executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const AnimationListController::Routines running = makeShared<List<Shared<RuxoCoroutine>>>();
    // Started without waiting, so the ambient animations play alongside the reveal. Its coroutine
    // goes into the shared list, which is handed on with them.
    running->push_back(StartCoroutine(pickItem->revealPick(entry)));
    co_yield StartCoroutine(playAmbientInformationOnReveal(running));
}

Routine PickingGameRevealModule::playAmbientInformationOnReveal(AnimationListController::Routines runningAnimations)
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
        ambientAnimationInformationOnReveal, runningAnimations, true));
}

Routine PickingGameRevealModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    // The variant moves on to the next leftover as soon as this has started, so the entry is read first.
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    co_yield StartCoroutine(leftover->revealLeftover(entry));
}

Routine PickingGameRevealModule::rollupCredits(int64_t startValue, int64_t endValue, bool addCredits)
{
    // The qualified name is needed: the overloads declared in this class hide the base's.
    co_yield StartCoroutine(ChallengeGameModule::rollupCredits(
        rollupAnimations, rollupFinishedAnimations, startValue, endValue, addCredits));
}

Routine PickingGameRevealModule::rollupCredits(int64_t credits, bool addCredits)
{
    // With a payout of 500 and 200 credits the count runs from 500 to 700. The start is read once,
    // so both ends rest on the same payout even if it changes during the count.
    const int64_t start = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(rollupCredits(start, start + credits, true));
}

} // namespace casino
