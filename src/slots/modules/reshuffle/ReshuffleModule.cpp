/*
 * Starts a reshuffle from one of two hooks and pays its result. Both hooks lead to
 * bonusAfterRollup, which takes down the current wins, runs the overridable startReshuffle, then
 * makes the arrangement the game's outcome and displays it. The two queries test hasWinsOfItsOwn
 * in opposite ways, so for the same outcome at most one of them is true.
 */
#include "slots/modules/reshuffle/ReshuffleModule.h"

#include "core/json/JSON.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/games/ReelGame.h"
#include "slots/games/variants/ReshuffleHandOver.h"

namespace casino {

REGISTER_COMPONENT(ReshuffleModule, SlotModule);

void ReshuffleModule::describe(Description<ReshuffleModule>& type)
{
    type.field("RUMBLE_TIME_WITHOUT_PAYLINE", &ReshuffleModule::RUMBLE_TIME_WITHOUT_PAYLINE);
}

bool ReshuffleModule::hasReevaluations() const
{
    return reelGame->outcome && !reelGame->outcome->getArrayReevaluations().empty();
}

// Reads the outcome without a check, so call it only after hasReevaluations has returned true, as
// both queries do.
bool ReshuffleModule::hasWinsOfItsOwn() const
{
    return !reelGame->outcome->getSubOutcomes().empty();
}

bool ReshuffleModule::needsToExecuteOnReelsStoppedCallback()
{
    return hasReevaluations() && !hasWinsOfItsOwn();
}

Routine ReshuffleModule::executeOnReelsStoppedCallback()
{
    co_yield StartCoroutine(startBonusAfterRollupWithDelay(RUMBLE_TIME_WITHOUT_PAYLINE));
}

bool ReshuffleModule::needsToExecuteOnStartPayoutRollupEnd()
{
    return hasReevaluations() && hasWinsOfItsOwn();
}

Routine ReshuffleModule::executeOnStartPayoutRollupEnd()
{
    co_yield StartCoroutine(bonusAfterRollup());
}

Routine ReshuffleModule::startBonusAfterRollupWithDelay(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    co_yield StartCoroutine(bonusAfterRollup());
}

Routine ReshuffleModule::bonusAfterRollup()
{
    // Without an arrangement there is nothing to show and no outcome to pay, so the spin's own wins stay up.
    const Shared<JSON> reshuffle = ReshuffleHandOver::findReshuffle(reelGame->outcome);
    if (!reshuffle)
        co_return;

    const Ref<OutcomeDisplayController> display = reelGame->outcomeDisplayController;
    display->clearOutcome();
    // Set before startReshuffle, which clears it; set afterwards, it would keep the loop below
    // waiting for good.
    isReshuffleHappening = true;
    co_yield RoutineRunner::instance()->StartCoroutine(startReshuffle(ReshuffleHandOver::arrangementOf(reshuffle)));
    // The flag is what ends the wait, so an override may return while its show is still running.
    while (isReshuffleHappening)
        co_yield nullptr;

    // Replaced only after the show, and before displayOutcome, which is handed the game's current
    // outcome.
    reelGame->setOutcomeNoExtraProcessing(makeShared<SlotOutcome>(reshuffle));
    display->displayOutcome(reelGame->outcome, reelGame->hasAutoSpinsRemaining());
    co_yield StartCoroutine(ReshuffleHandOver::finishReshuffledRollup(display, {}));
}

Routine ReshuffleModule::startReshuffle(SymbolMatrix)
{
    // A machine that shows no reshuffle of its own still lets the arrangement's wins be paid.
    co_yield nullptr;
    // An override has to clear this as well, or the payout is not reached.
    isReshuffleHappening = false;
}

} // namespace casino
