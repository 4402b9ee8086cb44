/*
 * Handles picks that both advance the player and pay credits. The click routine writes the credits
 * on the pick, runs the parent's advance reveal, turns the leftovers, plays the ambient list and
 * counts the credits up last, each step waiting for the one before it.
 */
#include "games/tinkwell01/Tinkwell01PickingGameAdvanceAndCreditsModule.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "core/Common.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Tinkwell01PickingGameAdvanceAndCreditsModule, PickingGameAdvanceModule);

bool Tinkwell01PickingGameAdvanceAndCreditsModule::shouldHandleOutcomeEntry(
    Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    // The null test comes first because the two calls after it use the pointer. An entry that
    // advances with 0 credits is turned down here.
    return pickData && pickData->canAdvance() && pickData->credits() > 0;
}

Routine Tinkwell01PickingGameAdvanceAndCreditsModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // The entry is used without a null test, which relies on shouldHandleOutcomeEntry having
    // accepted the current pick.
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const int64_t credits = entry->credits();
    showAdvanceCredits(pickItem, credits);
    co_yield StartCoroutine(PickingGameAdvanceModule::executeOnItemClick(pickItem));
    co_yield StartCoroutine(pickingVariantParent->showLeftovers());
    co_yield StartCoroutine(
        AnimationListController::playListOfAnimationInformation(ambientAnimationInformationOnReveal));
    if (credits > 0)
        co_yield StartCoroutine(rollupCredits(credits, true));
}

Routine Tinkwell01PickingGameAdvanceAndCreditsModule::playAmbientInformationOnReveal(
    AnimationListController::Routines runningAnimations)
{
    // The ambient list is not started here, since executeOnItemClick plays it itself after
    // showLeftovers has ended.
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(runningAnimations));
}

Routine Tinkwell01PickingGameAdvanceAndCreditsModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    co_yield StartCoroutine(revealCreditLeftover(leftover,
        "Tinkwell01PickingGameAdvanceAndCreditsModule.executeOnRevealLeftover() - leftover item didn't have an "
        "attached PickingGameCreditPickItem!"));
}

} // namespace casino
