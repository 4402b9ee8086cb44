/*
 * Takes a spin from its start to what follows once the reels have stopped, calling the modules at
 * each stage. Most of the module hooks are coroutines awaited one after another, so a slow module
 * holds up those behind it. After the stop, control runs from reelsStoppedCallback through the
 * waits for animations and modules to doReelsStopped, which shows the outcome, starts a
 * reevaluation spin or goes on without wins.
 */
#include "slots/games/ReelGame.h"

#include "platform/routines/RoutineRunner.h"
#include "server/Server.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotModule.h"

namespace casino {

Routine ReelGame::executeGameStartModules()
{
    // The data is read anew for each module, since an earlier one may have replaced it.
    const auto needsPlainStart = [this](SlotModule& module) {
        return module.needsToExecuteOnSlotGameStartedNoCoroutine(reelSetDataJson);
    };
    const auto needsStart = [this](
                                SlotModule& module) { return module.needsToExecuteOnSlotGameStarted(reelSetDataJson); };

    // The plain starts all run before the first coroutine start, so the latter can build on what
    // they set up.
    for (const auto& module : modulesThat(needsPlainStart))
        module->executeOnSlotGameStartedNoCoroutine(reelSetDataJson);
    for (const auto& module : modulesThat(needsStart))
        co_yield StartCoroutine(module->executeOnSlotGameStarted(reelSetDataJson));
}

void ReelGame::startSpin(bool isFromSwipe, SlotReel::ESpinDirection direction)
{
    // Set before the coroutine starts, so startSpinCoroutine finds it true from its first step.
    wakeBySpin = true;
    StartCoroutine(startSpinCoroutine(isFromSwipe, direction));
}

void ReelGame::startAutoSpin(int spins)
{
    setAutoSpins(spins);
    startNextAutospin();
}

Routine ReelGame::prespin()
{
    // The winnings of free spins add up from spin to spin.
    if (!hasFreespinGameStarted) {
        // onPayoutRollup adds the running value to each payout in free spins: with 500 running, a
        // payout of 200 makes a total of 700. Outside them each spin begins from 0.
        runningPayoutRollupValue = 0;
        lastPayoutRollupValue = 0;
    }
    isSkippingPreWinThisSpin = false;
    outcomeDisplayController->isPlayingOutcomeAnimSoundsThisSpin = true;
    // doReelsStopped takes any other value as something to display, so credits left from the last
    // spin would keep a spin without wins from going on.
    mutationCreditsAwarded = 0;

    // The outcome here is still that of the spin before.
    if (hasAutoSpinsRemaining() && outcome && !outcome->hasSubOutcomes() && noOutcomeAutospinDelay != 0)
        co_yield RuxoWaitForSeconds(noOutcomeAutospinDelay);

    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPreSpin))
        co_yield StartCoroutine(module->executeOnPreSpin());
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPreSpinNoCoroutine))
        module->executeOnPreSpinNoCoroutine();

    // Cleared after the modules' pre-spin hooks, so a stop sound that such a hook sets on a reel
    // does not last; it has to be set later in the spin.
    for (const Shared<SlotReel>& reel : engine->getAllSlotReels()) {
        reel->reelStopSoundOverride.clear();
        reel->reelStopVOSound.clear();
    }
}

Routine ReelGame::reelsSpinning()
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnReelsSpinning))
        co_yield StartCoroutine(module->executeOnReelsSpinning());
}

void ReelGame::stopSpin()
{
    // Ends the whole run of autospins, not just the spin in play.
    setAutoSpins(0);
    engine->slamStop();
}

Routine ReelGame::preReelsStopSpinning()
{
    // The rest of the reply may still bring a special win.
    while (Server::waitingForActionsResponse)
        co_yield nextFrame;
    // Awaited, so its dialogs have closed before the modules get their turn.
    co_yield StartCoroutine(doSpecialWins(SpecialWinSurfacing::PRE_REEL_STOP));

    for (const auto& module : modulesThat(&SlotModule::needsToExecutePreReelsStopSpinning))
        co_yield StartCoroutine(module->executePreReelsStopSpinning());
}

void ReelGame::onSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnSpecificReelStopping, stoppingReel))
        module->executeOnSpecificReelStopping(stoppingReel);
}

void ReelGame::onSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    // Not awaited: the hooks of one reel may still be running when the next reel stops.
    StartCoroutine(handleSpecificReelStop(stoppedReel));
}

// The reel is taken by value because the caller returns while this coroutine may still be
// suspended; a reference could dangle.
Routine ReelGame::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnSpecificReelStop, stoppedReel))
        co_yield StartCoroutine(module->executeOnSpecificReelStop(stoppedReel));
}

void ReelGame::reelsStoppedCallback()
{
    StartCoroutine(reelGameReelsStoppedCoroutine());
}

Routine ReelGame::reelGameReelsStoppedCoroutine()
{
    co_yield StartCoroutine(waitForEngineAnimations());
    // True just while the modules' hooks run, not during the wait for the engine's animations
    // before them.
    isWaitingForModulesAtReelsStopped = true;
    co_yield StartCoroutine(waitForModulesAtReelsStoppedCallback());
    isWaitingForModulesAtReelsStopped = false;
    StartCoroutine(handleNormalReelStop());
}

Routine ReelGame::waitForEngineAnimations()
{
    while (engine->animationCount > 0)
        co_yield nextFrame;
}

Routine ReelGame::waitForModulesAtReelsStoppedCallback()
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnReelsStoppedCallback))
        co_yield StartCoroutine(module->executeOnReelsStoppedCallback());
}

Routine ReelGame::handleNormalReelStop()
{
    // An empty name means that there is nothing to overlay.
    const std::string expandingName = hasExpandingSymbols ? getExpandingSymbolName() : std::string();
    if (!expandingName.empty())
        co_yield StartCoroutine(overlayExpandingSymbol(expandingName));
    // Sticky symbols are dealt with before doReelsStopped looks at the wins.
    if (outcome && outcome->hasStickySymbols())
        co_yield StartCoroutine(handleReevaluationStickySymbols(outcome));
    co_yield StartCoroutine(doReelsStopped());
}

Routine ReelGame::doReelsStopped()
{
    const Shared<SlotOutcome> played = getCurrentOutcome();
    const bool hasWins = !played->getSubOutcomes().empty();
    if (hasWins) {
        setStickyOverlaysVisible(false);
        co_yield RoutineRunner::instance()->StartCoroutine(doOverlay());
    } else {
        // False tells the modules that no wins were shown.
        co_yield StartCoroutine(waitForModulesAfterPaylines(false));
    }

    const bool hasJackpot = engine->progressivesHit > engine->progressiveThreshold;
    // A reevaluation spin goes first, even over a jackpot. Otherwise a jackpot or mutation credits
    // send a spin without wins to the display: with 300 credits awarded and no sub-outcomes,
    // displayOutcome is called.
    if (!hasWins && hasReevaluationSpinsRemaining())
        startNextReevaluationSpin();
    else if (!hasWins && !hasJackpot && mutationCreditsAwarded == 0)
        continueWithoutWins();
    else
        outcomeDisplayController->displayOutcome(played, true);
}

/// While something still animates, going on is left to a later frame of the subclass.
void ReelGame::continueWithoutWins()
{
    const bool isAnimating = engine->animationCount != 0 || engine->effectInProgress;
    // Must come before the branches below, which all depend on the number of free spins left.
    matchFreespinCountToServer();
    if (hasFreespinsSpinsRemaining()) {
        if (!isAnimating && !isSpinBlocked()) {
            // Dropped so that the finished reevaluation is not carried into the next free spin.
            _currentReevaluationSpin = nullptr;
            startNextFreespin();
        } else if (isAnimating) {
            _autoSpinReminder = true;
        }
    } else if (numberOfFreespinsRemaining() == 0 && hasFreespinGameStarted) {
        // Reached with a count of exactly 0 and only once free spins had started; a base game
        // falls through to the reminder.
        gameEnded();
    } else if (isAnimating) {
        _autoSpinReminder = true;
    }
}

} // namespace casino
