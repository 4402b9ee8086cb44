/*
 * Plays free spins whose symbols drop in and whose winners are cleared and refilled step by step.
 * prespin empties the screen, reelsStoppedCallback drops the new symbols and has them evaluated,
 * and the win display then starts tumbleAfterRollup with the steps still to come.
 * currentTumbleOutcome holds the running step's data for the modules and for refill, and is null
 * again once the cascade is over.
 */
#include "slots/games/cascade/TumbleFreeSpinGame.h"

#include "app/Glb.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotModule.h"

namespace casino {

REGISTER_COMPONENT(TumbleFreeSpinGame, FreeSpinGame);

void TumbleFreeSpinGame::describe(Description<TumbleFreeSpinGame>& type)
{
    describeCascade(type);
    type.field("playDestroySymbolAudioOnPreSpin", &TumbleFreeSpinGame::playDestroySymbolAudioOnPreSpin)
        .field("WAIT_EXTRA_TIME_IN_PRESPIN", &TumbleFreeSpinGame::WAIT_EXTRA_TIME_IN_PRESPIN);
}

void TumbleFreeSpinGame::initFreespins()
{
    FreeSpinGame::initFreespins();
    SpinPanel::instance()->showSideInfo(showSideInfo);
    // Registered after the base set-up; a derived game with a cascade of its own replaces it by
    // registering again after this method.
    outcomeDisplayController->setTumbleOutcomeCoroutine({this, &TumbleFreeSpinGame::tumbleAfterRollup});
}

void TumbleFreeSpinGame::startNextFreespin()
{
    bonusHits = 1;
    FreeSpinGame::startNextFreespin();
}

Routine TumbleFreeSpinGame::prespin()
{
    co_yield StartCoroutine(FreeSpinGame::prespin());
    co_yield StartCoroutine(fadeLastSpin());
    if (WAIT_EXTRA_TIME_IN_PRESPIN)
        co_yield RuxoWaitForSeconds(TIME_EXTRA_WAIT_BEAT);
    // Only after the fade, which still needs the symbols. The helper structures are cleared next,
    // and the frame's wait lets the destruction take effect before the spin goes on.
    destroySymbols();
    clearOutHelperDataStructures();
    co_yield nextFrame;

    showSymbolCamera(false);
    bonusHits = 1;
    const auto panel = SpinPanel::instance();
    // No free spin is left after this one, so the stop is disarmed; before that it is left as it
    // is.
    if (panel && numberOfFreespinsRemaining() == 0)
        panel->disarmStop();
    if (playDestroySymbolAudioOnPreSpin)
        Audio::play(Audio::soundMap(DESTROY_SYMBOLS_SOUND));
}

void TumbleFreeSpinGame::reelsStoppedCallback()
{
    StartCoroutine(plopSymbols());
}

// Makes a step or a spin the current outcome. The mutations are read from the same JSON, so they
// always match the outcome that the evaluation sees.
void TumbleFreeSpinGame::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    outcome = nextOutcome;
    outcome->printOutcome();
    outcome->processBonus();
    mutationManager->setMutationsFromOutcome(outcome->getJsonObject());
}

Routine TumbleFreeSpinGame::plopSymbols()
{
    co_yield StartCoroutine(dropAllSymbols());
    co_yield StartCoroutine(onPloppingFinished(false));
    StartCoroutine(doReelsStopped());
}

// Modules run one after another, each waited for. The flag tells them whether currentTumbleOutcome
// counts: the opening drop passes false, a refill true.
Routine TumbleFreeSpinGame::onPloppingFinished(bool useTumbleOutcome)
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPloppingFinished))
        co_yield StartCoroutine(module->executeOnPloppingFinished(currentTumbleOutcome, useTumbleOutcome));
}

List<std::string> TumbleFreeSpinGame::scatterWinningNames() const
{
    // With sub-outcomes present, only the first is searched for scatter wins; otherwise the
    // outcome itself is.
    const Shared<SlotOutcome> win = outcome->hasSubOutcomes() ? outcome->getSubOutcomes()[0] : outcome;
    return outcomeDisplayController->getScatterWinSymbols(win);
}

Routine TumbleFreeSpinGame::tumbleAfterRollup(List<Shared<JSON>> steps, int64_t basePayout, int64_t bonusPayout,
    RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart, int64_t rollupEnd)
{
    if (steps.empty())
        co_return;
    // Decides only how long the rollup takes. Whether the big win is handed over depends on
    // doBigWin and the delegate, further down.
    const bool shouldBigWin = rollupEnd - rollupStart >= Glb::BIG_WIN_THRESHOLD * SpinPanel::betAmount();
    const auto firstRollup = StartCoroutine(SlotUtils::rollup(
        rollupStart, rollupEnd, rollupDelegate, true, shouldBigWin ? BIG_WIN_ROLLUP_TIME : BASE_ROLLUP_TIME));
    currentlyTumbling = true;
    for (int step = 0; step < steps.count(); ++step) {
        currentTumbleOutcome = steps[step];
        // The first rollup runs beside the first step; the flag tells clearWinners which step that
        // is.
        co_yield StartCoroutine(clearWinners(firstRollup, step == 0));
        co_yield StartCoroutine(refill());
        co_yield StartCoroutine(evaluateStep(TIME_EXTRA_WAIT_ON_SPIN));
    }
    // Lowered before the big win is handed over, so the delegate already finds the cascade ended.
    currentlyTumbling = false;
    if (doBigWin && bigWinDelegate)
        bigWinDelegate(payoutCarriedOver);
    co_yield RuxoWaitForSeconds(TIME_TO_WAIT_AT_END);
    // Kept through the closing wait, then dropped so that the next spin's opening drop does not
    // carry an old step.
    currentTumbleOutcome = nullptr;
    co_yield StartCoroutine(outcomeDisplayController->finalizeRollup());
}

// Sets the step's outcome exactly once, before the drop with optimized flattened symbols and after
// it without. In the second case the modules run while outcome is still the previous one, and the
// new step reaches them through currentTumbleOutcome.
Routine TumbleFreeSpinGame::refill()
{
    const auto next = makeShared<SlotOutcome>(currentTumbleOutcome);
    const bool isSetFirst = isGameUsingOptimizedFlattenedSymbols();
    if (isSetFirst)
        setOutcome(next);
    co_yield StartCoroutine(plopNewSymbols());
    co_yield StartCoroutine(onPloppingFinished(true));
    if (!isSetFirst)
        setOutcome(next);
}

Routine TumbleFreeSpinGame::showUpdatedSpinsAddingOnce(int numberOfSpins)
{
    const int before = numberOfFreespinsRemaining();
    co_yield StartCoroutine(TumbleGame::showUpdatedSpins(numberOfSpins));
    // The count is added here only if the display has not changed it. With 5 left and 3 won, a
    // display that already made it 8 is left alone, while one that left it at 5 gets 5 + 3 = 8
    // here.
    if (numberOfFreespinsRemaining() == before)
        setNumberOfFreespinsRemaining(before + numberOfSpins);
    co_yield nextFrame;
}

} // namespace casino
