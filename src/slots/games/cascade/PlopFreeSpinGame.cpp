/*
 * Runs free spins whose symbols are removed and plopped in cell by cell, then hands the cascade to
 * the shared plopCascade.
 */
#include "slots/games/cascade/PlopFreeSpinGame.h"

#include "core/json/JSON.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"

namespace casino {

REGISTER_COMPONENT(PlopFreeSpinGame, TumbleFreeSpinGame);

void PlopFreeSpinGame::onCreate()
{
    // The base goes first, so the flags set below are the ones that last.
    TumbleFreeSpinGame::onCreate();
    useVisibleSymbolsCloneForScatter = false;
    setConstantValues();
    isPlopGame = true;
    isTumbleGame = false;
}

void PlopFreeSpinGame::initFreespins()
{
    TumbleFreeSpinGame::initFreespins();
    // The base call has just registered its own tumbleAfterRollup, so this must come after it to
    // replace that one.
    outcomeDisplayController->setTumbleOutcomeCoroutine({this, &PlopFreeSpinGame::tumbleAfterRollup});
}

Routine PlopFreeSpinGame::prespin()
{
    // Calls FreeSpinGame directly, since the tumble version in between destroys the symbols, while
    // here the cells keep theirs for removeScreen.
    co_yield StartCoroutine(FreeSpinGame::prespin());
    co_yield StartCoroutine(removeScreen());
    co_yield RuxoWaitForSeconds(TIME_TO_REMOVE_SYMBOL);
}

Routine PlopFreeSpinGame::plopSymbols()
{
    co_yield StartCoroutine(plopScreen());
    // plopScreen has already waited TIME_BETWEEN_PLOPS after starting the last cell, so only the
    // rest of that plop is added, then 0.3 s of rest.
    co_yield RuxoWaitForSeconds(TIME_TO_PLOP_DOWN - TIME_BETWEEN_PLOPS + TIME_AFTER_DROP_IN);
    co_yield StartCoroutine(onPloppingFinished(false));
    StartCoroutine(doReelsStopped());
}

Routine PlopFreeSpinGame::tumbleAfterRollup(List<Shared<JSON>> steps, int64_t, int64_t, RollupDelegate rollupDelegate,
    bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart, int64_t rollupEnd)
{
    co_yield StartCoroutine(plopCascade(steps, rollupDelegate, doBigWin, bigWinDelegate, rollupStart, rollupEnd));
}

} // namespace casino
