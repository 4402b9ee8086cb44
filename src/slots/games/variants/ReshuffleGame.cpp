/*
 * Puts a reshuffle between the stop of a spin and the end of its payout. The win display reaches
 * bonusAfterRollup() as its bonus pool step, or reelsStoppedCallback() starts it after a delay
 * when the spin has no wins of its own to show. Either way the old outcome is cleared, the symbols
 * move, and the reevaluation becomes the current outcome and is displayed and rolled up.
 */
#include "slots/games/variants/ReshuffleGame.h"

#include "core/json/JSON.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/variants/ReshuffleHandOver.h"

namespace casino {

REGISTER_COMPONENT(ReshuffleGame, SlotBaseGame);

void ReshuffleGame::onCreate()
{
    SlotBaseGame::onCreate();
    forceUseCarryOverPayout = true;
    outcomeDisplayController->setBonusPoolCoroutine({this, &ReshuffleGame::bonusAfterRollup});
}

void ReshuffleGame::reelsStoppedCallback()
{
    if (findReshuffle()) {
        playPrereshuffleEffects();
        // With no sub-outcomes the base handling is put off, not dropped: finishReshuffledRollup()
        // runs it once the reshuffled wins have been counted.
        if (!outcome->hasSubOutcomes()) {
            StartCoroutine(startBonusAfterRollupWithDelay(RUMBLE_TIME_WITHOUT_PAYLINE));
            return;
        }
    }
    SlotBaseGame::reelsStoppedCallback();
}

Shared<JSON> ReshuffleGame::findReshuffle() const
{
    return ReshuffleHandOver::findReshuffle(outcome);
}

Routine ReshuffleGame::startBonusAfterRollupWithDelay(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    // Placeholder arguments: bonusAfterRollup() here reads none of its parameters and takes the
    // reshuffle from the outcome.
    co_yield StartCoroutine(bonusAfterRollup(nullptr, 0, 0, {}, false, {}));
}

Routine ReshuffleGame::bonusAfterRollup(Shared<JSON>, int64_t, int64_t, RollupDelegate, bool, BigWinDelegate)
{
    const Shared<JSON> reshuffle = findReshuffle();
    if (!reshuffle)
        co_return;

    outcomeDisplayController->clearOutcome();
    co_yield StartCoroutine(startReshuffle(ReshuffleHandOver::arrangementOf(reshuffle)));

    // From here findReshuffle() would search the new outcome, so the reevaluation is fetched
    // before this line.
    outcome = makeShared<SlotOutcome>(reshuffle);
    outcomeDisplayController->displayOutcome(outcome, hasAutoSpinsRemaining());
    co_yield StartCoroutine(finishReshuffledRollup());
}

Routine ReshuffleGame::finishReshuffledRollup()
{
    // Kept for comparison by identity: if another outcome has replaced it by the time the rollup
    // ends, the callback does nothing.
    const Shared<SlotOutcome> reshuffled = outcome;
    // The reshuffled rollup has released the spin, but its handling is still to come: hold the next spin until that
    // is done, unless a tap has already begun it.
    co_yield StartCoroutine(ReshuffleHandOver::finishReshuffledRollup(
        outcomeDisplayController, {this, [this, reshuffled] {
                                       if (outcome == reshuffled) {
                                           setIsGameBusy(true);
                                           SlotBaseGame::reelsStoppedCallback();
                                       }
                                   }}));
}

Routine ReshuffleGame::startReshuffle(SymbolMatrix)
{
    // By default no symbol moves and only a frame passes; machines override this with their own
    // movement.
    co_yield nullptr;
}

} // namespace casino
