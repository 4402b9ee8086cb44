/*
 * Implements the cascade in which cells are emptied and refilled where they stand, for both the
 * base game and the free spins. plopScreen records each cell's resting position in
 * originalPositions, and every later refill puts its new animator there, so it must run before any
 * cascade. Within a step, willBeRemoved carries the winners from removal to refill, which clears
 * each mark as it fills the cell. plopCascade drives the steps and evaluates each as a stop.
 */
#include "slots/games/cascade/PlopGame.h"

#include "app/Glb.h"
#include "core/json/JSON.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"

namespace casino {

// Rows count from the bottom but visibleSymbols runs from the top, so the index is turned round:
// in a reel of three, row 0 reads index 2 and row 2 reads index 0. The row must lie within the
// reel's visible count.
template <typename Base>
Shared<SlotSymbol> PlopGame<Base>::cellSymbol(int reel, int row) const
{
    const auto& symbols = this->engine->getReelArray()[reel]->visibleSymbols;
    return symbols[symbols.count() - 1 - row];
}

template <typename Base>
Routine PlopGame<Base>::plopSymbolAt(int row, int column)
{
    this->StartCoroutine(cellSymbol(row, column)->plopDown(TIME_TO_PLOP_DOWN, Ease::InCubic, PLOP_DEPTH));
    // Waits the plop's length by the clock; callers start this routine without yielding on it, so
    // neighbouring cells overlap.
    co_yield RuxoWaitForSeconds(TIME_TO_PLOP_DOWN);
}

template <typename Base>
Routine PlopGame<Base>::removeScreen()
{
    for (int reel = 0; reel < reelCount(); ++reel) {
        for (int row = 0; row < rowCount(reel); ++row) {
            const Shared<SlotSymbol> symbol = cellSymbol(reel, row);
            if (symbol && symbol->animator())
                this->StartCoroutine(this->removeASymbol(symbol, false));
            // The wait stands outside the check, so an empty cell takes its turn too and the sweep
            // lasts equally long for the same grid: 5 reels of 3 rows at 0.05 s make 0.75 s.
            co_yield RuxoWaitForSeconds(this->TIME_TO_REMOVE_SYMBOL);
        }
    }
}

template <typename Base>
Routine PlopGame<Base>::plopScreen()
{
    this->showSymbolCamera(true);
    this->clearOutHelperDataStructures();
    // Positions belong to one spin; the grid is rebuilt reel by reel so that it follows the
    // current row counts.
    originalPositions.clear();
    for (int reel = 0; reel < reelCount(); ++reel) {
        originalPositions.push_back({});
        originalPositions.back().resize(rowCount(reel));
        for (int row = 0; row < rowCount(reel); ++row) {
            const Shared<SlotSymbol> symbol = cellSymbol(reel, row);
            if (symbol->animator() && symbol->animator()->sceneObject()) {
                // Read before the plop starts, so that the resting place is stored and not a point
                // of the motion.
                originalPositions[reel][row] = symbol->animator()->transform()->localPosition();
            } else {
                remakeCell(reel, row);
                co_yield nextFrame;
            }
            this->StartCoroutine(plopSymbolAt(reel, row));
            co_yield RuxoWaitForSeconds(this->TIME_BETWEEN_PLOPS);
        }
    }
}

// Gives a cell without a live animator a new one. The position is computed from the row, as there
// is no old symbol to read it from: row 2 lands at 2 * 1.86 = 3.72. The reel's row list in
// originalPositions must already be sized.
template <typename Base>
void PlopGame<Base>::remakeCell(int reel, int row)
{
    logWarning("A visible symbol was not initialized properly, lets grab a new instance");
    const Shared<SlotReel> source = this->engine->getReelArray()[reel];
    const std::string name = source->getSpecificSymbolName(row);
    // The cell's refill later in the spin goes where this one was put.
    originalPositions[reel][row] = Vec3{0, static_cast<float>(row) * SYMBOL_Y_DISTANCE, 0};
    cellSymbol(reel, row)->setNameAndAnimator(name, placeNewAnimator(name, reel, originalPositions[reel][row]));
}

// Returns null when no instance can be had. Otherwise the animator is parented to the reel first,
// because the position and scale that follow are local to that parent. Without symbol info the
// scale is one.
template <typename Base>
Ref<SymbolAnimator> PlopGame<Base>::placeNewAnimator(const std::string& name, int reel, Vec3 position)
{
    const Ref<SymbolAnimator> animator = this->getSymbolInstance(name, reel, false);
    if (!animator)
        return nullptr;
    const Ref<Transform> placed = animator->transform();
    placed->setParent(this->engine->getReelArray()[reel]->getReelSceneObject()->transform(), Keep::Local);
    placed->setLocalPosition(position);
    placed->setLocalScale(animator->info ? animator->info->scaling : Vec3::one());
    return animator;
}

template <typename Base>
Routine PlopGame<Base>::removeAllWinningSymbols()
{
    for (int reel = 0; reel < this->willBeRemoved.count(); ++reel) {
        for (int row = 0; row < this->willBeRemoved[reel].count(); ++row) {
            // The mark stays set after the removal, because plopNewSymbols finds the cells to
            // refill by it.
            if (!this->willBeRemoved[reel][row])
                continue;
            const Shared<SlotSymbol> symbol = cellSymbol(reel, row);
            // Settled at compile time: the hook is called only for a base that has one, and costs
            // the other nothing.
            if constexpr (requires { this->onWinningSymbolRemoved(symbol); })
                this->onWinningSymbolRemoved(symbol);
            this->StartCoroutine(this->removeASymbol(symbol, false));
            co_yield RuxoWaitForSeconds(this->TIME_TO_REMOVE_SYMBOL);
        }
    }
    co_yield nextFrame;
}

template <typename Base>
Routine PlopGame<Base>::plopNewSymbols()
{
    for (int reel = 0; reel < this->willBeRemoved.count(); ++reel) {
        const Shared<SlotReel> source = this->engine->getReelArray()[reel];
        // Refills from the top row down, the opposite of plopScreen's order.
        for (int row = this->willBeRemoved[reel].count() - 1; row >= 0; --row) {
            if (!this->willBeRemoved[reel][row])
                continue;
            // The strip above the window, however tall the reel, as the server refills it.
            const std::string name = source->getNextSymbolName(rowCount(reel));
            cellSymbol(reel, row)->setNameAndAnimator(name, placeNewAnimator(name, reel, originalPositions[reel][row]));
            // Cleared at once, or the next step would remove and refill this cell again without a
            // win.
            this->willBeRemoved[reel][row] = false;
            this->StartCoroutine(plopSymbolAt(reel, row));
            co_yield RuxoWaitForSeconds(this->TIME_BETWEEN_PLOPS);
        }
    }
    this->symbolsToRemove.clear();
    // The loop has already waited TIME_BETWEEN_PLOPS after the last cell, so this is what remains
    // until that one has landed.
    co_yield RuxoWaitForSeconds(TIME_TO_PLOP_DOWN - this->TIME_BETWEEN_PLOPS);
}

template <typename Base>
Routine PlopGame<Base>::plopCascade(List<Shared<JSON>> steps, RollupDelegate rollupDelegate, bool doBigWin,
    BigWinDelegate bigWinDelegate, int64_t rollupStart, int64_t rollupEnd)
{
    co_yield RuxoWaitForSeconds(TIME_BEFORE_CASCADE);
    if (steps.empty()) {
        if constexpr (!IS_FREE_SPINS)
            logWarning("Done!");
        co_return;
    }
    // Only the base game gives a big first win longer.
    const bool isBigWin =
        !IS_FREE_SPINS && rollupEnd - rollupStart >= int64_t{Glb::BIG_WIN_THRESHOLD} * SpinPanel::betAmount();
    // Three grouped wins give 3 * 2.3 = 6.9 s in the base game, doubled to 13.8 s for a big win,
    // and 3 * 1.65 = 4.95 s in free spins.
    const float rollupTime = static_cast<float>(this->outcomeDisplayController->getNumClusterWins())
        * CALCULATED_TIME_PER_CLUSTER * (isBigWin ? 2.0f : 1.0f);
    const auto firstRollup =
        this->StartCoroutine(SlotUtils::rollup(rollupStart, rollupEnd, rollupDelegate, true, rollupTime, true, true));
    if constexpr (!IS_FREE_SPINS)
        this->currentlyTumbling = true;

    // Each pass clears the wins of the stop before it and then brings in its own step as the new
    // outcome. The winners must therefore be found before setOutcome, and the last step is
    // evaluated with no removal after it.
    for (const Shared<JSON>& step : steps) {
        this->findClusterWinningSymbols();
        this->findScatterWinningSymbols();
        co_yield this->StartCoroutine(this->displayWinningSymbols());
        this->outcomeDisplayController->clearOutcome();
        // Only the first pass can really wait here; by the second, this rollup is over and the
        // display's own rollupRoutine is the one to wait for.
        co_yield firstRollup;
        if (const auto rollup = this->outcomeDisplayController->rollupRoutine)
            co_yield rollup;
        if constexpr (!IS_FREE_SPINS)
            co_yield RuxoWaitForSeconds(this->TIME_ROLLUP_TERMINATING_WAIT);
        co_yield this->StartCoroutine(this->removeWinningSymbols());
        co_yield RuxoWaitForSeconds(this->TIME_EXTRA_WAIT_BEAT);
        co_yield this->StartCoroutine(this->doExtraBeforePloppingNewSymbols());
        co_yield this->StartCoroutine(plopNewSymbols());
        this->setOutcome(makeShared<SlotOutcome>(step));
        if constexpr (IS_FREE_SPINS) {
            // False, because this cascade never sets currentTumbleOutcome; the step is already in
            // outcome by now.
            co_yield this->StartCoroutine(this->onPloppingFinished(false));
        } else if (this->outcome->isBonus()) {
            // A bonus that plops in at a step plays from the host's evaluation of the step.
            this->createBonus();
        }
        // back() on an empty list is not allowed, hence the check.
        if (!this->outcomeDisplayController->rollupsRunning.empty())
            this->outcomeDisplayController->rollupsRunning.back() = false;
        co_yield RuxoWaitForSeconds(TIME_EXTRA_WAIT_ON_SPIN);
        co_yield this->StartCoroutine(this->doReelsStopped());
    }

    if constexpr (IS_FREE_SPINS) {
        // No free-spin win display hands a big win over; this is for one that would.
        if (doBigWin && bigWinDelegate)
            bigWinDelegate(0);
    } else {
        this->currentlyTumbling = false;
    }
    co_yield RuxoWaitForSeconds(this->TIME_TO_WAIT_AT_END);
    if constexpr (!IS_FREE_SPINS)
        this->handleBigWinEnd();
    co_yield this->StartCoroutine(this->outcomeDisplayController->finalizeRollup());
}

// The member templates are defined in this source file, so other sources can link only against the
// bases instantiated here. A further base needs its own line.
template class PlopGame<TumbleSlotBaseGame>;
template class PlopGame<TumbleFreeSpinGame>;

} // namespace casino
