#include "slots/games/cascade/PlopFreeSpinGame.h"

#include "core/json/JSON.h"
#include "core/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"

namespace casino {

REGISTER_COMPONENT(PlopFreeSpinGame, TumbleFreeSpinGame);

void PlopFreeSpinGame::onCreate()
{
    TumbleFreeSpinGame::onCreate();
    useVisibleSymbolsCloneForScatter = false;
    setConstantValues();
    isPlopGame = true;
    isTumbleGame = false;
}

void PlopFreeSpinGame::initFreespins()
{
    TumbleFreeSpinGame::initFreespins();
    outcomeDisplayController->setTumbleOutcomeCoroutine({this, &PlopFreeSpinGame::tumbleAfterRollup});
}

Routine PlopFreeSpinGame::prespin()
{
    co_yield StartCoroutine(FreeSpinGame::prespin());
    co_yield StartCoroutine(removeScreen());
    co_yield RuxoWaitForSeconds(TIME_TO_REMOVE_SYMBOL);
}

Routine PlopFreeSpinGame::plopSymbols()
{
    co_yield StartCoroutine(plopScreen());
    co_yield RuxoWaitForSeconds(TIME_TO_PLOP_DOWN - TIME_BETWEEN_PLOPS + TIME_AFTER_DROP_IN);
    co_yield StartCoroutine(onPloppingFinished(false));
    StartCoroutine(doReelsStopped());
}

Routine PlopFreeSpinGame::tumbleAfterRollup(List<Shared<JSON>> steps, int64_t, int64_t, RollupDelegate rollupDelegate,
    bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart, int64_t rollupEnd)
{
    co_yield RuxoWaitForSeconds(TIME_BEFORE_CASCADE);
    const int64_t bigWinPayout = 0;
    if (steps.empty())
        co_return;
    const float rollupTime =
        static_cast<float>(outcomeDisplayController->getNumClusterWins()) * CALCULATED_TIME_PER_CLUSTER;
    const auto firstRollup =
        StartCoroutine(SlotUtils::rollup(rollupStart, rollupEnd, rollupDelegate, true, rollupTime, true, true));
    for (const Shared<JSON>& step : steps) {
        findClusterWinningSymbols();
        findScatterWinningSymbols();
        co_yield StartCoroutine(displayWinningSymbols());
        outcomeDisplayController->clearOutcome();
        co_yield firstRollup;
        if (const auto rollup = outcomeDisplayController->rollupRoutine)
            co_yield rollup;
        co_yield StartCoroutine(removeWinningSymbols());
        co_yield RuxoWaitForSeconds(TIME_EXTRA_WAIT_BEAT);
        co_yield StartCoroutine(doExtraBeforePloppingNewSymbols());
        co_yield StartCoroutine(plopNewSymbols());
        setOutcome(makeShared<SlotOutcome>(step));
        co_yield StartCoroutine(onPloppingFinished(false));
        if (!outcomeDisplayController->rollupsRunning.empty())
            outcomeDisplayController->rollupsRunning.back() = false;
        co_yield RuxoWaitForSeconds(TIME_EXTRA_WAIT_ON_SPIN);
        co_yield StartCoroutine(doReelsStopped());
    }
    if (doBigWin && bigWinDelegate)
        bigWinDelegate(bigWinPayout);
    co_yield RuxoWaitForSeconds(TIME_TO_WAIT_AT_END);
    co_yield StartCoroutine(outcomeDisplayController->finalizeRollup());
}

} // namespace casino
