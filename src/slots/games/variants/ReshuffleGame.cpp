#include "slots/games/variants/ReshuffleGame.h"

#include "core/json/JSON.h"
#include "core/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

namespace {

SymbolMatrix arrangementOf(const Shared<JSON>& reevaluation)
{
    return reevaluation->getStringListList("reevaluated_matrix");
}

} // namespace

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
        if (!outcome->hasSubOutcomes()) {
            StartCoroutine(startBonusAfterRollupWithDelay(RUMBLE_TIME_WITHOUT_PAYLINE));
            return;
        }
    }
    SlotBaseGame::reelsStoppedCallback();
}

Shared<JSON> ReshuffleGame::findReshuffle() const
{
    for (const Shared<JSON>& reevaluation : outcome->getArrayReevaluations()) {
        if (!arrangementOf(reevaluation).empty())
            return reevaluation;
    }
    return nullptr;
}

Routine ReshuffleGame::startBonusAfterRollupWithDelay(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    co_yield StartCoroutine(bonusAfterRollup(nullptr, 0, 0, {}, false, {}));
}

Routine ReshuffleGame::bonusAfterRollup(Shared<JSON>, int64_t, int64_t, RollupDelegate, bool, BigWinDelegate)
{
    const Shared<JSON> reshuffle = findReshuffle();
    if (!reshuffle)
        co_return;

    outcomeDisplayController->clearOutcome();
    co_yield StartCoroutine(startReshuffle(arrangementOf(reshuffle)));

    outcome = makeShared<SlotOutcome>(reshuffle);
    outcomeDisplayController->displayOutcome(outcome, hasAutoSpinsRemaining());
    co_yield StartCoroutine(finishReshuffledRollup());
}

Routine ReshuffleGame::finishReshuffledRollup()
{
    const Shared<SlotOutcome> reshuffled = outcome;
    const auto rollups = [this]() -> const auto& { return outcomeDisplayController->rollupsRunning; };
    while (rollups().count() == 1)
        co_yield nullptr;

    const int count = rollups().count();
    if (count < 2) {
        // The reshuffled rollup has released the spin, but its handling is still to come: hold the next spin
        // until that is done, unless a tap has already begun it.
        if (outcome == reshuffled) {
            setIsGameBusy(true);
            SlotBaseGame::reelsStoppedCallback();
        }
        co_return;
    }

    // The spin's own rollup waits for this routine, so the one nested in it must be finalised from here.
    while (rollups().count() >= count && rollups()[count - 1])
        co_yield nullptr;
    co_yield StartCoroutine(outcomeDisplayController->finalizeRollup());
}

Routine ReshuffleGame::startReshuffle(SymbolMatrix)
{
    co_yield nullptr;
}

} // namespace casino
