/*
 * Runs the base game of a plop machine from the opening screen through each spin. The game is
 * locked at the start and released by the first plop; later spins remove the old screen, plop the
 * new one in and evaluate it. The win display starts the cascade through tumbleAfterRollup, which
 * passes it on to plopCascade. After a bonus, the symbols are returned before the display resumes
 * its tumble.
 */
#include "slots/games/cascade/PlopSlotBaseGame.h"

#include "app/Glb.h"
#include "core/json/JSON.h"
#include "lobby/overlay/Overlay.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/outlines/PlopClusterScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

REGISTER_COMPONENT(PlopSlotBaseGame, TumbleSlotBaseGame);

void PlopSlotBaseGame::onCreate()
{
    TumbleSlotBaseGame::onCreate();
    isPlopGame = true;
    useVisibleSymbolsCloneForScatter = false;
    outcomeDisplayController->setTumbleOutcomeCoroutine({this, &PlopSlotBaseGame::tumbleAfterRollup});
}

void PlopSlotBaseGame::slotStartedEventCallback(Shared<JSON> data)
{
    TumbleSlotBaseGame::slotStartedEventCallback(data);
    // The lock holds until plopSymbols(true) has shown the opening screen and lifts both halves of
    // it.
    setIsGameBusy(true);
    Overlay::instance()->setButtons(false);
}

Routine PlopSlotBaseGame::prespin()
{
    // Each spin's first outcome is the root that its steps hang off.
    needsToSetRootOutcome = true;
    // Goes past the tumble base to SlotBaseGame, as the clearing of the old screen is done by
    // removeScreen.
    co_yield StartCoroutine(SlotBaseGame::prespin());
    co_yield StartCoroutine(removeScreen());
    const auto panel = SpinPanel::instance();
    // Only with no auto spins left; during a run of them the stop is left as it is.
    if (panel && autoSpins() == 0)
        panel->disarmStop();
}

void PlopSlotBaseGame::reelsStoppedCallback()
{
    // The bonus is created before the plop begins, so it exists by the time doReelsStopped
    // evaluates the screen.
    if (outcome->isBonus())
        createBonus();
    StartCoroutine(plopSymbols(false));
}

Routine PlopSlotBaseGame::plopSymbols(bool firstTime)
{
    co_yield StartCoroutine(plopScreen());
    co_yield RuxoWaitForSeconds(TIME_TO_WAIT_AFTER_DROP_IN);
    // The opening screen is no spin result, so it only unlocks the game; evaluating it is left to
    // the other branch.
    if (firstTime) {
        setIsGameBusy(false);
        Overlay::instance()->setButtons(true);
    } else {
        StartCoroutine(doReelsStopped());
    }
}

void PlopSlotBaseGame::doSpecialOnBonusGameEnd()
{
    playBgMusic();
    returnSymbolsAfterBonusGame();
    // Comes last, so that the cascade finds its symbols back on the reels.
    outcomeDisplayController->resumeTumble();
}

Routine PlopSlotBaseGame::animateAllBonusSymbols()
{
    SymbolGrid symbols;
    for (const auto& reel : engine->getReelArray())
        symbols.push_back(reel->visibleSymbols);
    co_yield StartCoroutine(animateBonusSymbolsOf(symbols));
}

Routine PlopSlotBaseGame::tumbleAfterRollup(List<Shared<JSON>> steps, int64_t, int64_t, RollupDelegate rollupDelegate,
    bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart, int64_t rollupEnd)
{
    co_yield StartCoroutine(plopCascade(steps, rollupDelegate, doBigWin, bigWinDelegate, rollupStart, rollupEnd));
}

// Shows a cluster's outline once, for the call that comes with hasDoneCluster false. A call
// without an outline to show waits out the same four phases, fade in, show, fade out and pause, so
// that it does not run ahead of the one that draws.
Routine PlopSlotBaseGame::doWinMovementAndPaybox(Shared<SlotSymbol>, Cell, Cluster cluster, int, bool hasDoneCluster)
{
    const Ref<PlopClusterScript> outline =
        !hasDoneCluster && cluster.clusterScript ? cluster.clusterScript.as<PlopClusterScript>() : nullptr;
    if (!outline) {
        co_yield RuxoWaitForSeconds(TIME_FADE_SHOW_IN + TIME_SHOW_DURATION + TIME_FADE_SHOW_OUT + TIME_POST_SHOW);
        co_return;
    }
    co_yield StartCoroutine(outline->specialShow(TIME_FADE_SHOW_IN, 0, WIN_SYMBOL_RAISE_DISTANCE));
    co_yield RuxoWaitForSeconds(TIME_SHOW_DURATION);
    co_yield StartCoroutine(outline->specialHide(TIME_FADE_SHOW_OUT));
    co_yield RuxoWaitForSeconds(TIME_POST_SHOW);
}

} // namespace casino
