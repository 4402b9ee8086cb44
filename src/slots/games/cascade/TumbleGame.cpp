/*
 * Runs the cascade of a tumble machine: drops the reels' symbols into place, then, step by step,
 * finds the winning cells, shows them, removes them and refills the gaps. A step goes
 * clearWinners, plopNewSymbols, evaluateStep, and dropAllSymbols must have built the grid first.
 * The finders write willBeRemoved, which steers removal and refill, and symbolsToRemove, which
 * steers the display. Flags and heights are indexed by reel and by row from the bottom, while the
 * symbol lists are top first, so symbolAt converts between them. Many coroutines are started
 * without being awaited, and fixed waits keep them in step.
 */
#include "slots/games/cascade/TumbleGame.h"

#include "app/GameState.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/outlines/PlopClusterScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>

namespace casino {

namespace {

constexpr float FALL_SPEED = 10;
// Counted from the last column's start, dropAllSymbols waits TIME_BETWEEN_PLOPS plus this. With
// the defaults and three rows, that is 0.55 s, while the top symbol starts after 0.1 s and its hit
// sounds at 0.4 s.
constexpr float SETTLE_SECONDS = 0.5f;
constexpr int MOST_OUTCOMES_SHOWN = 2;
constexpr int NUMBERED_VANISH_SOUNDS = 5;

// A cell can hold null after bringDown has moved its symbol away, or a symbol that has no
// animator, so both are tested before a symbol is moved, faded or destroyed.
bool isLive(const Shared<SlotSymbol>& symbol)
{
    return symbol && symbol->animator();
}

// For these machines clearWinners skips findLineWinningSymbols, so a line win alone does not mark
// a cell for removal.
bool keepsLineWinners(const std::string& gameKey)
{
    return gameKey == "osa06" || gameKey == "gen09" || gameKey == "gen21" || gameKey == "baldrun01";
}

void playMapped(const std::string& key)
{
    Audio::play(Audio::soundMap(key));
}

// liftAboveCell subtracts this offset and bringDown adds it back for the symbol that falls, so the
// stored heights belong to the cell and not to the symbol that first lay there.
float restingOffsetOf(const Shared<SlotSymbol>& symbol)
{
    return symbol->info() ? symbol->info()->positioning.y : 0;
}

} // namespace

template <typename Host>
void TumbleGame<Host>::onCreate()
{
    this->isTumbleGame = true;
    // Zero counts as unset and becomes 0.75 s; another value set beforehand is kept.
    if (this->noOutcomeAutospinDelay == 0)
        this->noOutcomeAutospinDelay = DEFAULT_NO_OUTCOME_AUTOSPIN_DELAY;
    Host::onCreate();
}

// Sizes both flag grids to the reels' visible symbols, with nothing marked. symbolsToRemove is
// left alone here; plopNewSymbols clears it.
template <typename Host>
void TumbleGame<Host>::clearOutHelperDataStructures()
{
    fallenSymbols.clear();
    willBeRemoved.clear();
    for (const auto& reel : this->engine->getReelArray()) {
        willBeRemoved.push_back({});
        willBeRemoved.back().resize(reel->visibleSymbols.count());
    }
    nowEmptySymbolPositions = willBeRemoved;
}

// A cell is listed once per win even if the win reaches it twice, but it may appear in several
// wins. willBeRemoved must already have its size, since it is indexed directly.
template <typename Host>
void TumbleGame<Host>::markWinner(WinningCells& win, Cell cell)
{
    if (!win.cells.contains(cell))
        win.cells.push_back(cell);
    willBeRemoved[cell.first][cell.second] = true;
}

template <typename Host>
List<Shared<SlotSymbol>>& TumbleGame<Host>::columnOf(int reel) const
{
    if (this->isPlopGame)
        return this->engine->getReelArray()[reel]->visibleSymbols;
    // The method is const so that the counting helpers can use it, yet symbolAt hands out writable
    // cells through this same reference.
    return const_cast<List<Shared<SlotSymbol>>&>(visibleSymbolClone[reel]);
}

template <typename Host>
int TumbleGame<Host>::columnCount() const
{
    // Before the first dropAllSymbols the clone is empty, so a machine that uses it has no columns
    // and loops over them do nothing.
    return this->isPlopGame ? this->engine->getReelArray().count() : visibleSymbolClone.count();
}

template <typename Host>
void TumbleGame<Host>::findClusterWinningSymbols()
{
    if (this->outcomeDisplayController->getNumClusterWins() == 0)
        return;
    for (const auto& [outcome, cluster] : this->outcomeDisplayController->getClusterDisplayDictionary()) {
        WinningCells win{cluster, {}};
        for (int reel = 0; reel < columnCount(); ++reel) {
            // A reel that the cluster does not touch has no entry and is skipped. Where there is
            // one, it needs a height for each row of the reel.
            const List<int>* heights = cluster.reelSymbols.find(reel);
            for (int row = 0; heights && row < rowsOf(reel); ++row) {
                // A height covers its own row and those below it, cut off at the bottom. A height
                // of 3 at row 1 gives min(3, 2) = 2 cells: rows 1 and 0.
                for (int below = 0; below < std::min((*heights)[row], row + 1); ++below)
                    markWinner(win, {reel, row - below});
            }
        }
        if (!win.cells.empty())
            symbolsToRemove.push_back(win);
    }
}

template <typename Host>
void TumbleGame<Host>::findScatterWinningSymbols()
{
    // The scatters of all names go into one win, so they are shown together rather than name by
    // name.
    WinningCells win;
    const auto reels = this->engine->getReelArray();
    for (const std::string& name : scatterWinningNames()) {
        for (int reel = 0; reel < reels.count(); ++reel) {
            const auto& symbols =
                useVisibleSymbolsCloneForScatter ? visibleSymbolClone[reel] : reels[reel]->visibleSymbols;
            for (int row = 0; row < symbols.count(); ++row) {
                // Turns a row counted from the bottom into an index of the top-first list: with
                // four symbols, row 0 reads index 3.
                const Shared<SlotSymbol>& symbol = symbols[symbols.count() - 1 - row];
                if (symbol && (IS_FREE_SPINS ? symbol->name : symbol->serverName()) == name)
                    markWinner(win, {reel, row});
            }
        }
    }
    if (!win.cells.empty())
        symbolsToRemove.push_back(win);
}

template <typename Host>
bool TumbleGame<Host>::hasScatterWins() const
{
    Shared<SlotOutcome> shown = this->outcome;
    // One level is unwrapped, and just the first sub-outcome is asked; later ones have no say in
    // the answer.
    if (shown->isBonus() && shown->hasSubOutcomes())
        shown = shown->getSubOutcomes()[0];
    return !this->outcomeDisplayController->getScatterWinSymbols(shown).empty();
}

// Sets removal flags but adds no entry to symbolsToRemove, so a step with line wins alone takes
// the playFirstOutcomes path in displayWinningSymbols. The two minimums let the display's grid and
// the reels differ in size, and a missing grid marks nothing.
template <typename Host>
void TumbleGame<Host>::findLineWinningSymbols()
{
    const CellFlags winners = this->outcomeDisplayController->getLineWinSymbols().value_or(CellFlags());
    for (int reel = 0; reel < std::min(winners.count(), willBeRemoved.count()); ++reel) {
        for (int row = 0; row < std::min(winners[reel].count(), rowsOf(reel)); ++row) {
            if (winners[reel][row])
                willBeRemoved[reel][row] = true;
        }
    }
}

template <typename Host>
Routine TumbleGame<Host>::clearWinners(Shared<RuxoCoroutine> firstRollup, bool firstGo)
{
    // The finders come first: the display below reads symbolsToRemove, and the removal reads
    // willBeRemoved. They take their wins from the display controller, so they must also run
    // before clearOutcome.
    findClusterWinningSymbols();
    findScatterWinningSymbols();
    if (!keepsLineWinners(GameState::gameKey()))
        findLineWinningSymbols();
    co_yield this->StartCoroutine(displayWinningSymbols());

    co_yield firstRollup;
    while (this->outcomeDisplayController->hasPreWinShowOutcome())
        co_yield nextFrame;
    // A step without wins starts no rollup to wait for.
    while (!firstGo && !this->outcomeDisplayController->rollupRoutine && this->outcome->hasSubOutcomes())
        co_yield nextFrame;
    // evaluateStep sets this to null before each new evaluation, so after the first go a routine
    // found here belongs to the current step.
    if (this->outcomeDisplayController->rollupRoutine)
        co_yield this->outcomeDisplayController->rollupRoutine;
    co_yield RuxoWaitForSeconds(TIME_ROLLUP_TERMINATING_WAIT);

    this->outcomeDisplayController->clearOutcome();
    co_yield this->StartCoroutine(removeWinningSymbols());
    co_yield RuxoWaitForSeconds(TIME_EXTRA_WAIT_BEAT);
    co_yield this->StartCoroutine(doExtraBeforePloppingNewSymbols());
}

template <typename Host>
Routine TumbleGame<Host>::evaluateStep(float pause)
{
    if (!this->outcomeDisplayController->rollupsRunning.empty())
        this->outcomeDisplayController->rollupsRunning.back() = false;
    // Must be reset before doReelsStopped; otherwise the next clearWinners would take the previous
    // step's rollup for the new one and not wait for it to start.
    this->outcomeDisplayController->rollupRoutine = nullptr;
    co_yield RuxoWaitForSeconds(pause);
    co_yield this->StartCoroutine(this->doReelsStopped());
    // Wipes the refill's flags and fallen symbols, so that the next step's finders start with
    // nothing marked.
    clearOutHelperDataStructures();
}

template <typename Host>
Routine TumbleGame<Host>::doReelsStopped()
{
    // All three conditions are needed: the first landing of a spin, a step with wins and a bonus
    // still go through the host's full handling.
    const bool isWinlessStep =
        this->currentlyTumbling && !this->getCurrentOutcome()->hasSubOutcomes() && !this->outcome->isBonus();
    if (!isWinlessStep) {
        co_yield this->StartCoroutine(Host::doReelsStopped());
        co_return;
    }
    co_yield this->StartCoroutine(this->waitForModulesAfterPaylines(false));
}

template <typename Host>
Routine TumbleGame<Host>::displayWinningSymbols()
{
    // The loop suspends between wins, so it runs over its own list and not over the member, which
    // plopNewSymbols clears.
    const List<WinningCells> wins = symbolsToRemove;
    for (const WinningCells& win : wins) {
        playMapped(IS_FREE_SPINS ? PAYLINE_FREESPIN_SOUND_MAP : PAYLINE_BASE_SOUND_MAP);
        co_yield this->StartCoroutine(showWinningCluster(win.cells, win.cluster));
        if (!IS_FREE_SPINS) {
            co_yield RuxoWaitForSeconds(TIME_EXTRA_WAIT_AFTER_PAYBOXES);
            doSpecialOnSymbolsBelowAfterPayboxes();
        }
    }
    // No cluster or scatter win was found; line wins can still be shown from the controller's
    // looped outcomes.
    if (wins.empty())
        co_yield this->StartCoroutine(playFirstOutcomes());
}

template <typename Host>
Routine TumbleGame<Host>::playFirstOutcomes()
{
    // The flag is raised from outside through isReadyForSymbolAnimations. With no looped outcomes
    // there is nothing to wait for.
    while (!isReadyForAnimations && this->outcomeDisplayController->getNumLoopedOutcomes() > 0)
        co_yield nextFrame;
    // With three looped outcomes, numbers 0 and 1 are played and the third is not.
    for (int i = 0; i < std::min(MOST_OUTCOMES_SHOWN, this->outcomeDisplayController->getNumLoopedOutcomes()); ++i) {
        this->outcomeDisplayController->playOneOutcome(i);
        isReadyForAnimations = false;
        while (!isReadyForAnimations) {
            // The tap is read before the frame passes and acted on after it. It ends the whole
            // showing, not just the current outcome.
            const bool isSkipped = TouchInput::didTap;
            co_yield nextFrame;
            if (isSkipped)
                co_return;
        }
    }
    // Makes the next step wait for a fresh signal.
    isReadyForAnimations = false;
}

template <typename Host>
Routine TumbleGame<Host>::showWinningCluster(List<Cell> symbolList, Cluster cluster)
{
    for (int i = 0; i < symbolList.count(); ++i) {
        const auto [reel, row] = symbolList[i];
        // In the base game, the symbols under a winner that are not winners themselves get their
        // own treatment. One lying under two winners gets it twice: with winners at rows 2 and 3,
        // rows 0 and 1 are each visited two times.
        for (int below = 0; !IS_FREE_SPINS && below < row; ++below) {
            if (!symbolList.contains(Cell{reel, below}))
                doSpecialOnSymbolBelow(symbolAt(reel, below));
        }
        // The cells run side by side. The last argument is false for the first cell alone, which
        // makes that cell the one that drives the cluster's outline.
        this->StartCoroutine(doWinMovementAndPaybox(symbolAt(reel, row), symbolList[i], cluster, i, i > 0));
    }
    // A fixed wait stands in for awaiting the cells. One without an outline takes 0.35 + 0.5 +
    // 0.35 + 0.3 = 1.5 s in the base game, against 2.3 s here; in free spins it is 1.05 s against
    // 1.65 s. Longer fades or shows need this constant raised too.
    co_yield RuxoWaitForSeconds(CALCULATED_TIME_PER_CLUSTER);
}

template <typename Host>
Routine TumbleGame<Host>::doWinMovementAndPaybox(
    Shared<SlotSymbol> symbol, Cell cell, Cluster cluster, int symbolNum, bool hasDoneCluster)
{
    // One cell per cluster shows and hides the outline, and the others just wait. Scatter wins
    // have an empty cluster, so their cells have no outline to drive.
    const bool ownsOutline = cluster.clusterScript && !hasDoneCluster;
    const Ref<PlopClusterScript> outline = ownsOutline ? cluster.clusterScript.as<PlopClusterScript>() : nullptr;
    if (outline)
        co_yield this->StartCoroutine(outline->specialShow(TIME_FADE_SHOW_IN, 0, WIN_SYMBOL_RAISE_DISTANCE));
    else if (!ownsOutline)
        co_yield RuxoWaitForSeconds(TIME_FADE_SHOW_IN);
    co_yield RuxoWaitForSeconds(TIME_SHOW_DURATION);
    if (outline)
        co_yield this->StartCoroutine(outline->specialHide(TIME_FADE_SHOW_OUT));
    else
        co_yield RuxoWaitForSeconds(TIME_FADE_SHOW_OUT);
    co_yield RuxoWaitForSeconds(TIME_POST_SHOW);
}

// Goes by the flags, not by the list of wins, so a cell shared by several wins is removed once.
// The symbols stay in their cells until the refill replaces them.
template <typename Host>
Routine TumbleGame<Host>::removeAllWinningSymbols()
{
    if (playDestroySymbolAudioOnce)
        playMapped(DESTROY_SYMBOLS_SOUND);
    for (int reel = 0; reel < willBeRemoved.count(); ++reel) {
        for (int row = 0; row < rowsOf(reel); ++row) {
            if (!willBeRemoved[reel][row])
                continue;
            this->StartCoroutine(removeASymbol(symbolAt(reel, row), true));
            // The numbered sounds follow the reel, from 1 at the left, and play for each removed
            // symbol, even when the single sound has already played above.
            if (!DESTROY_SYMBOLS_SOUND_ROOT.empty())
                playNumberedVanishSound(reel + 1);
            else if (!playDestroySymbolAudioOnce)
                playMapped(DESTROY_SYMBOLS_SOUND);
        }
        // Waits for reels without winners as well: five reels at 0.1 s take 0.5 s.
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_REMOVALS);
    }
    co_yield nextFrame;
}

template <typename Host>
Routine TumbleGame<Host>::removeASymbol(Shared<SlotSymbol> symbol, bool shouldUseRevealTemplate)
{
    if (!isLive(symbol))
        co_return;
    // The scene object is held directly, because the removal goes on after this routine has ended.
    const Ref<SceneObject> shown = symbol->animator()->sceneObject();
    if (!shouldUseRevealTemplate) {
        destroy(shown);
        co_yield nextFrame;
        co_return;
    }
    if (revealTemplate) {
        const Ref<SceneObject> reveal = instantiate(revealTemplate);
        reveal->transform()->setPosition(shown->transform()->position());
        reveal->transform()->setLocalScale(revealTemplateScale);
        this->StartCoroutine(this->waitThenDestroy(reveal, TIME_TO_DESTROY_REVEAL));
    } else {
        // The shrinking lasts as long as the delay before the object is destroyed, so it vanishes
        // at zero size.
        Tween::scaleTo(shown, Vec3(), {.time = TIME_TO_DESTROY_SYMBOL, .ease = Ease::InSine});
    }
    this->StartCoroutine(this->waitThenDestroy(shown, TIME_TO_DESTROY_SYMBOL));
    // By default this ends after 0.1 s, while the object is destroyed after 0.2 s, so the end of
    // this routine does not mean that the symbol is gone.
    co_yield RuxoWaitForSeconds(WINNING_SYMBOL_DESTROY_INTERVAL);
}

template <typename Host>
Routine TumbleGame<Host>::dropAllSymbols()
{
    showSymbolCamera(true);
    // The engine is given a function rather than a grid, so it sees the clone as it stands when it
    // asks.
    this->engine->visibleSymbolCloneSource = {this, [this] { return visibleSymbolClone; }};
    clearOutHelperDataStructures();
    visibleSymbolClone.clear();
    originalPositions.clear();
    for (const auto& reel : this->engine->getReelArray()) {
        for (const auto& symbol : reel->symbolList)
            symbol->refreshSymbol(0, true);
        // From here on, refills change the clone and leave the reel's own list as it is;
        // dropNewSymbol still looks up its slot there.
        visibleSymbolClone.push_back(reel->visibleSymbols);
        originalPositions.push_back({});
        // Bottom-up order makes the index in originalPositions the row number. Each symbol is
        // lifted before the first column starts to fall.
        for (const auto& symbol : reel->visibleSymbolsBottomUp())
            originalPositions.back().push_back(liftAboveCell(symbol));
    }
    for (int reel = 0; reel < visibleSymbolClone.count(); ++reel) {
        this->StartCoroutine(tumbleColumn(reel));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_PLOPS);
    }
    co_yield RuxoWaitForSeconds(SETTLE_SECONDS);
}

template <typename Host>
float TumbleGame<Host>::liftAboveCell(const Shared<SlotSymbol>& symbol)
{
    if (!isLive(symbol)) {
        logWarning("No transform for symbol " + symbol->name);
        // Still yields a value, so that the column keeps one height per row.
        return 0;
    }
    const Ref<Transform> placed = symbol->animator()->transform();
    const Vec3 rest = placed->localPosition();
    placed->setLocalPosition(rest + Vec3{0, dropHeight(), 0});
    return rest.y - restingOffsetOf(symbol);
}

template <typename Host>
Routine TumbleGame<Host>::tumbleColumn(int reel)
{
    for (int row = 0; row < rowsOf(reel); ++row) {
        this->StartCoroutine(tumbleSymbolAt(reel, row));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_PLOPS);
    }
}

template <typename Host>
Routine TumbleGame<Host>::tumbleSymbolAt(int reel, int row)
{
    // Held for the whole routine, since the cell may get another symbol during the waits below.
    const Shared<SlotSymbol> symbol = symbolAt(reel, row);
    // Falls by exactly the distance that liftAboveCell added, so dropHeight must give the same
    // value at both times.
    this->StartCoroutine(symbol->tumbleDown(
        row, TUMBLE_SYMBOL_SPEED, Ease::OutBounce, -dropHeight(), {this, &TumbleGame::onSymbolTweenFinish}));
    if (GameState::gameKey() == "gen09")
        this->StartCoroutine(symbol->doTumbleSquashAndSquish());
    if (symbol->name == "TW")
        this->StartCoroutine(doSpecialTWAnims(symbol));
    // The fanfare sounds either here, as the fall begins, or in onSymbolTweenFinish on landing;
    // the flag picks one so that a symbol is not counted twice.
    if (!shouldPlayBonusSymbolFanfareWithAntAnim)
        greetBonusSymbol(symbol, reel);
    // The landing sound follows this timer and not the end of the tween, so tumbleTime has to suit
    // the fall's speed.
    co_yield RuxoWaitForSeconds(tumbleTime);
    onSymbolDropped(symbol);
    playMapped(formatText("{0}{1}_{2}", TUMBLE_SYMBOL_HIT_PREFIX, reel + 1, row + 1));
}

// Fills each column from the bottom up. With four rows and a winner at row 1, row 2 falls to 1,
// row 3 falls to 2, and a new symbol drops into row 3.
template <typename Host>
Routine TumbleGame<Host>::plopNewSymbols()
{
    nowEmptySymbolPositions.clear();
    for (int reel = 0; reel < columnCount(); ++reel)
        nowEmptySymbolPositions.push_back(List<bool>(rowsOf(reel), false));
    // Restarts the fanfare count from the bonus symbols that stay put; those that move or arrive
    // are counted as they are greeted.
    if (shouldPlayBonusSymbolFanfareOnBringDown || (IS_FREE_SPINS && shouldPlayBonusSymbolFanfareWithAntAnim))
        bonusHits = calculateNumberOfBonusHits(visibleSymbolClone, willBeRemoved);
    for (int reel = 0; reel < visibleSymbolClone.count(); ++reel) {
        for (int row = 0; row < rowsOf(reel); ++row) {
            if (!willBeRemoved[reel][row])
                continue;
            int source = row + 1;
            // Looks for the nearest symbol above that is neither a winner nor already moved down.
            // Running past the top means that the column has no more to give.
            while (source < rowsOf(reel) && (willBeRemoved[reel][source] || !isLive(symbolAt(reel, source))))
                ++source;
            if (source < rowsOf(reel))
                bringDown(reel, source, row);
            else
                dropNewSymbol(reel, row);
            co_yield RuxoWaitForSeconds(TIME_BETWEEN_PLOPS);
        }
    }
    co_yield nextFrame;
    symbolsToRemove.clear();
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_PLOPS);
}

template <typename Host>
void TumbleGame<Host>::bringDown(int reel, int fromRow, int toRow)
{
    // Leaves null behind, so the same symbol cannot be found in two cells of the clone.
    const Shared<SlotSymbol> symbol = std::exchange(symbolAt(reel, fromRow), nullptr);
    if (shouldPlayBonusSymbolFanfareOnBringDown && (IS_FREE_SPINS || !shouldPlayBonusSymbolFanfareWithAntAnim))
        greetBonusSymbol(symbol, reel);
    // The target cell's height plus this symbol's own offset: a cell at 2.0 and an offset of -0.1
    // give 1.9.
    const float height = originalPositions[reel][toRow] + restingOffsetOf(symbol);
    this->StartCoroutine(
        symbol->fallDown(toRow, FALL_SPEED, Ease::OutBounce, height, {this, &TumbleGame::onSymbolTweenFinish}));
    if (!IS_FREE_SPINS)
        playMapped(formatText("{0}{1}_{2}", TUMBLE_SYMBOL_HIT_PREFIX, reel + 1, toRow + 1));
    symbolAt(reel, toRow) = symbol;
    // The key uses the list index, not the row: in a column of four, a symbol leaving row 2 is
    // stored under index 1.
    fallenSymbols[{reel, rowsOf(reel) - 1 - fromRow}] = symbol;
    nowEmptySymbolPositions[reel][toRow] = false;
    nowEmptySymbolPositions[reel][fromRow] = true;
    // Turns the cell just left into a gap, so that plopNewSymbols fills it when its loop gets
    // there. Without this the column would keep a hole.
    willBeRemoved[reel][fromRow] = true;
}

template <typename Host>
void TumbleGame<Host>::dropNewSymbol(int reel, int row)
{
    const Shared<SlotReel> source = this->engine->getReelArray()[reel];
    // The new symbol takes over the slot index of the reel's own symbol in that row.
    const int slot = source->visibleSymbolsBottomUp()[row]->index;
    const auto symbol = makeShared<SlotSymbol>(Ref<ReelGame>(this));
    symbol->setupSymbol(source->getNextSymbolName(rowsOf(reel)), slot, source, {}, {}, false);
    symbol->refreshSymbol(0, true);
    // The returned height is not needed, because originalPositions keeps the heights of the first
    // drop.
    liftAboveCell(symbol);
    // Must be stored before tumbleSymbolAt starts, which reads the symbol back from the cell.
    symbolAt(reel, row) = symbol;
    nowEmptySymbolPositions[reel][row] = false;
    this->StartCoroutine(tumbleSymbolAt(reel, row));
}

template <typename Host>
int TumbleGame<Host>::calculateNumberOfBonusHits(const SymbolGrid& symbols, const CellFlags& removed)
{
    int staying = 0;
    for (int reel = 0; reel < symbols.count(); ++reel) {
        const int rows = symbols[reel].count();
        // Counting stops at a reel's first gap from the bottom, since what lies above will fall.
        // With bonus symbols at rows 0 and 3 and row 1 removed, just row 0 counts, and the result
        // is 2 if the other reels have none.
        for (int row = 0; row < rows && !removed[reel][row]; ++row)
            staying += symbols[reel][rows - 1 - row]->isBonusSymbol() ? 1 : 0;
    }
    return staying + 1;
}

template <typename Host>
int TumbleGame<Host>::playBonusSymbolFanfare(int reel, int bonusHits, float bonusSymbolFanfareDelay, bool always)
{
    // Unless told to play regardless, fanfare n belongs to the nth reel from the left. Once a reel
    // brings no bonus symbol, the number lags behind and later reels stay silent: with bonusHits
    // 3, reel 2 plays and reel 3 does not.
    if (bonusHits != reel + 1 && !always)
        return bonusHits;
    // This machine's fourth fanfare is silent but still counted.
    if (GameState::gameKey() == "gen09" && bonusHits == 4)
        return bonusHits + 1;
    const auto activeGame = ReelGame::activeGame();
    std::string key = formatText("freespin_bonus_symbol_fanfare{0}", bonusHits);
    // Outside free spins, or when the machine maps no free spin version, the common fanfare is
    // used.
    if (!activeGame || !activeGame->isFreeSpinGame() || !Audio::canSoundBeMapped(key))
        key = formatText("bonus_symbol_fanfare{0}", bonusHits);
    // Later fanfares wait longer: at 0.15 s, the first plays at once and the third after 0.3 s.
    Audio::play(Audio::soundMap(key), 1, 0, static_cast<float>(bonusHits - 1) * bonusSymbolFanfareDelay);
    return bonusHits + 1;
}

template <typename Host>
void TumbleGame<Host>::greetBonusSymbol(const Shared<SlotSymbol>& symbol, int reel)
{
    if (symbol->isBonusSymbol())
        bonusHits = playBonusSymbolFanfare(reel, bonusHits, BONUS_SYMBOL_FANFARE_DELAY, alwaysPlayBonusSymbolFanfare);
}

template <typename Host>
void TumbleGame<Host>::onSymbolTweenFinish(Shared<SlotSymbol> symbol)
{
    if (!isLive(symbol) || !symbol->isBonusSymbol())
        return;
    // reelID is one higher than the reel number that the fanfare expects.
    if (shouldPlayBonusSymbolFanfareWithAntAnim)
        greetBonusSymbol(symbol, symbol->reel->reelID - 1);
    staticOnSymbolTweenFinish(symbol);
}

template <typename Host>
void TumbleGame<Host>::staticOnSymbolTweenFinish(const Shared<SlotSymbol>& symbol)
{
    if (!isLive(symbol) || !symbol->isBonusSymbol())
        return;
    const auto activeGame = ReelGame::activeGame();
    if (activeGame && activeGame->isGameUsingOptimizedFlattenedSymbols()) {
        // The position is saved and put back, so that changing to the unflattened version cannot
        // shift the symbol.
        const Vec3 position = symbol->transform()->position();
        symbol->mutateToUnflattenedVersion();
        symbol->transform()->setPosition(position);
    }
    symbol->animateAnticipation();
}

template <typename Host>
List<Shared<SlotSymbol>> TumbleGame<Host>::liveSymbols() const
{
    List<Shared<SlotSymbol>> symbols;
    for (const auto& column : visibleSymbolClone)
        std::ranges::copy_if(column, std::back_inserter(symbols), isLive);
    // A symbol that fell normally lies in the clone too, at the cell it fell to.
    for (const auto& [cell, symbol] : fallenSymbols) {
        // The check keeps a symbol from being listed twice, and so from being faded or destroyed
        // twice.
        if (isLive(symbol) && !symbols.contains(symbol))
            symbols.push_back(symbol);
    }
    return symbols;
}

// The sounds run alongside the fade and are not waited for. A time of zero, the default for both,
// switches that part off.
template <typename Host>
Routine TumbleGame<Host>::fadeLastSpin()
{
    if (CASCADE_AUDIO_DELAY > 0)
        this->StartCoroutine(cascadeDestroyAudio());
    if (SYMBOL_FADE_TIME > 0)
        co_yield this->StartCoroutine(fadeOutSymbols());
}

template <typename Host>
Routine TumbleGame<Host>::fadeOutSymbols()
{
    for (const auto& symbol : liveSymbols())
        symbol->fadeOutSymbol(SYMBOL_FADE_TIME);
    // In free spins with no clone yet, the wait is skipped; the base game waits in either case.
    if (!IS_FREE_SPINS || !visibleSymbolClone.empty())
        co_yield RuxoWaitForSeconds(SYMBOL_FADE_TIME);
}

template <typename Host>
Routine TumbleGame<Host>::fadeInSymbols()
{
    for (const auto& symbol : liveSymbols())
        this->StartCoroutine(symbol->fadeInSymbolCoroutine(SYMBOL_FADE_TIME));
    co_yield RuxoWaitForSeconds(SYMBOL_FADE_TIME);
}

template <typename Host>
Routine TumbleGame<Host>::cascadeDestroyAudio()
{
    // Plays sounds 1 to 5 whatever the number of reels, and none if the machine has set no sound
    // root.
    for (int number = 1; !DESTROY_SYMBOLS_SOUND_ROOT.empty() && number <= NUMBERED_VANISH_SOUNDS; ++number) {
        playNumberedVanishSound(number);
        co_yield RuxoWaitForSeconds(CASCADE_AUDIO_DELAY);
    }
}

template <typename Host>
void TumbleGame<Host>::playNumberedVanishSound(int number) const
{
    Audio::play(formatText("{0}{1}{2}", DESTROY_SYMBOLS_SOUND_ROOT, number, DESTROY_SYMBOLS_SOUND_SUFFIX));
}

// Destroys the scene objects but leaves the entries in the clone and in fallenSymbols; the next
// dropAllSymbols replaces them.
template <typename Host>
void TumbleGame<Host>::destroySymbols()
{
    for (const auto& symbol : liveSymbols())
        destroy(symbol->animator()->sceneObject());
}

template <typename Host>
void TumbleGame<Host>::disableStopButtonOutsideAutospin() const
{
    const auto panel = SpinPanel::instance();
    if (panel && this->autoSpins() == 0)
        panel->disarmStop();
}

template <typename Host>
void TumbleGame<Host>::startSpinSkipExtra()
{
    // dropAllSymbols switches this camera on again.
    showSymbolCamera(false);
    this->startSpin(false, SlotReel::ESpinDirection::Down);
}

template <typename Host>
void TumbleGame<Host>::showSymbolCamera(bool isShown)
{
    if (symbolCamera)
        symbolCamera->setActive(isShown);
}

// The template's bodies live in this source file, so each host needs its own line here; a game
// built on another host would fail to link.
template class TumbleGame<SlotBaseGame>;
template class TumbleGame<FreeSpinGame>;

} // namespace casino
