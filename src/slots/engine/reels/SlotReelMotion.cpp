// Moving the reel along its strip, placing its symbols, and its part in anticipation.

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

#include <algorithm>

namespace casino {

namespace {

/// How much nearer to the viewer each row, or each reel, lies than the one before.
constexpr float DEPTH_STEP = 0.1f;
// An adjustment of 1 weighs as much as 30 rows or reels, since 3 / 0.1 = 30.
constexpr float DEPTH_ADJUST_SCALE = 3;

} // namespace

float SlotReel::verticalSpacing() const
{
    // reelID is -1 until the reel gets its data, hence the lower limit of 0.
    return reelGame->getSymbolVerticalSpacingAt(std::max(reelID - 1, 0), layer);
}

// The root lies at the bottom visible cell. With 7 slots, 2 of them in the lower buffer, slot 4
// gives 7 - 1 - 4 - 2 = 0 and slot 2 stands two spacings higher. A positive offset moves the
// symbol down.
Vec3 SlotReel::getSymbolPositionForSymbolAtIndex(int index, float offset, bool isUsingVisibleSymbolIndex) const
{
    const int slot = isUsingVisibleSymbolIndex ? index + _bufferSymbols : index;
    const int rowsAboveRoot = symbolList.count() - 1 - slot - numberOfBottomBufferSymbols;
    return {0, static_cast<float>(rowsAboveRoot) * verticalSpacing() - offset, 0};
}

void SlotReel::slideSymbols(float verticalOffset, bool forceRefresh)
{
    // The offset runs along the spin direction while the distance is measured downwards, so an
    // upward spin turns the sign.
    const float distance = verticalOffset * verticalSpacing() * (spinDirection == ESpinDirection::Up ? -1.0f : 1.0f);
    for (int slot = 0; slot < symbolList.count(); ++slot)
        symbolList[slot]->refreshSymbol(distance, forceRefresh);
    reportSymbolPositions(verticalOffset * (spinDirection == ESpinDirection::Up ? -1.0f : 1.0f));
}

void SlotReel::reportSymbolPositions(float cellsBelowPlace) const
{
    if (!reelGame || visibleSymbols.empty())
        return;
    const auto watchers = reelGame->modulesThat(&SlotModule::needsToExecuteOnSymbolPositionChanged);
    if (!watchers.any())
        return;
    // From 0 at the window's bottom edge to 1 at its top, where the middle of each cell lies now.
    const int rows = visibleSymbols.count();
    for (int row = 0; row < rows; ++row) {
        const Ref<SymbolAnimator> animator = visibleSymbols[row]->animator();
        if (!animator)
            continue;
        // With three rows at rest, the middles lie at about 0.83, 0.5 and 0.17 from the top row
        // down. Half a cell further down, the top one reports about 0.67. Cells that slide past an
        // edge are held at 0 or 1 below.
        const float position = (static_cast<float>(rows - 1 - row) + 0.5f - cellsBelowPlace) / static_cast<float>(rows);
        for (const auto& module : watchers)
            module->OnSymbolPositionChanged(std::clamp(position, 0.0f, 1.0f), reelID - 1, animator);
    }
}

void SlotReel::layOut()
{
    slideSymbols(reelOffset, true);
    if (isLayeringOverlappingSymbols)
        adjustRenderQueueGoingDownReel();
}

// Each slot further down gets a level 2 higher, so it is drawn over the one above it. One
// symbolLayer counts as much as one slot: slot 3 on layer 0 and slot 2 on layer 1 both come to the
// base level plus 7.
void SlotReel::adjustRenderQueueGoingDownReel()
{
    if (reelGame->isHandlingOwnSymbolRenderQueues)
        return;
    for (int slot = 0; slot < symbolList.count(); ++slot) {
        if (const Ref<SymbolAnimator> animator = symbolList[slot]->animator())
            animator->changeRenderQueue(
                animator->getBaseRenderLevel() + 2 * slot + 2 * animator->info->symbolLayer + 1);
    }
}

void SlotReel::adjustDepthOfSymbolAnimatorAtSymbolIndex(const Ref<SymbolAnimator>& animator,
    const Shared<SymbolInfo>& info, int symbolIndex, int reelID, bool adjustByDepth, bool adjustByReel)
{
    if (!animator || !info || !(adjustByDepth || adjustByReel))
        return;

    // Depth starts from the symbol's own positioning, not from where the animator is now, so
    // repeated calls do not add up.
    float depth = info->positioning.z;
    if (adjustByDepth)
        depth -= static_cast<float>(symbolIndex) * DEPTH_STEP + DEPTH_ADJUST_SCALE * info->layerByDepthAdjust;
    if (adjustByReel)
        depth -= static_cast<float>(reelID) * DEPTH_STEP + DEPTH_ADJUST_SCALE * info->layerByReelAdjust;
    animator->transform()->setLocalPosition(animator->transform()->localPosition().withZ(depth));
}

// Shared by both ways of starting. Clearing hasStop makes getFinalReelStopsSymbolNames() ask the
// engine again, and a spent replacement strip goes before broken symbols are mended, so that
// fillers come from the strip about to spin.
void SlotReel::prepareSpin()
{
    ++spinNumber;
    hasStop = false;
    shouldPlayReelStopSound = true;
    if (std::exchange(isReplacementStripSpent, false))
        replacementStrip = nullptr;

    for (const auto& symbol : symbolList) {
        if (const Ref<SymbolAnimator> animator = symbol->animator())
            animator->skipAnimationsThisOutcome = false;
    }
    cleanClobberedSymbols();
}

void SlotReel::startReelSpin()
{
    spinState = ESpinState::BeginRollback;
    rollbackStartTime = Time::gameTime();
    reelOffset = 0;
    prepareSpin();
}

// A swipe skips the rollback and keeps the offset from dragTo(), which is measured downwards. For
// an upward spin its sign is turned: a drag to -0.3 becomes 0.3 along the new direction, and the
// symbols do not jump.
void SlotReel::startReelSpinFromSwipe(ESpinDirection direction)
{
    spinState = ESpinState::Spinning;
    spinDirection = direction;
    if (direction == ESpinDirection::Up)
        reelOffset = -reelOffset;
    resetAnticipationAnims();
    prepareSpin();
}

void SlotReel::dragTo(float offset)
{
    if (!isStopped())
        return;
    spinDirection = ESpinDirection::Down;
    reelOffset = offset;
    slideSymbols(offset);
}

void SlotReel::stopReelSpin(int stopIndex)
{
    if (!isSpinning())
        return;

    const int stripLength = reelSymbols().count();
    if (stopIndex < -1 || stopIndex >= stripLength) {
        logError(formatText("Trying to stop reel {0} at {1} that is out of range({2}), modding for safety", reelID,
            stopIndex, stripLength));
        stopIndex = wrapIndex(stopIndex);
    }

    spinState = ESpinState::SpinEnding;
    hasStop = true;
    // The replacement strip stays in use for this stop and is dropped by the next spin or data
    // refresh.
    isReplacementStripSpent = true;

    if (stopIndex == -1) {
        stepsBeforeStop = 1;
        shouldPlayReelStopSound = false;
    } else if (stripLength > 0 && stripInUse()->avoidSplicing) {
        // Here the reel runs on to its stop without a jump, so no neighbours appear that the strip
        // does not have. It may take more steps than other reels.
        stepsBeforeStop = stepsToMatchingWindow(stopIndex, longestSymbolList());
    } else {
        // The same number of steps on every reel, so that reels which stop together land together.
        stepsBeforeStop = longestSymbolList();
        // The reel jumps to a point from which the steps left lead to the stop. Spinning down to
        // stop 10 with 7 steps, it goes to 17 and counts back to 10, by which time the slots have
        // been filled anew.
        reelPosition = wrapIndex(stopIndex - stepsBeforeStop * stepAlongStrip(spinDirection));
        // After the jump, the missing upper parts of a large symbol will no longer arrive, so what
        // is left of it becomes single cells.
        cleanClobberedSymbols(true);
    }
    // Worked out from the steps, so it holds for each of the three cases. On a strip that avoids
    // splicing it can differ from the index asked for, but the same symbols show there.
    reelStopIndex = wrapIndex(reelPosition + stepsBeforeStop * stepAlongStrip(spinDirection));
}

int SlotReel::longestSymbolList() const
{
    int longest = symbolList.count();
    for (const auto& reel : engine()->getAllSlotReels())
        longest = std::max(longest, reel->symbolList.count());
    return longest;
}

// Finds the first place, at least `leastSteps` ahead, whose window and buffers show the same names
// as the stop. With 3 visible cells and buffers of 2, rows -2 to 4 are compared, row 0 being the
// bottom visible one.
int SlotReel::stepsToMatchingWindow(int stopIndex, int leastSteps) const
{
    const auto showsSameAsStop = [&](int candidate) {
        for (int row = -numberOfBottomBufferSymbols; row < visibleCount() + _bufferSymbols; ++row) {
            if (getReelSymbolAtIndex(candidate - row) != getReelSymbolAtIndex(stopIndex - row))
                return false;
        }
        return true;
    };

    // At the latest, one turn of the strip brings the stop itself.
    int steps = leastSteps;
    while (!showsSameAsStop(reelPosition + steps * stepAlongStrip(spinDirection)))
        ++steps;
    return steps;
}

bool SlotReel::hasReachedStop() const
{
    return stepsBeforeStop == 0 && wrapIndex(reelPosition) == wrapIndex(reelStopIndex);
}

// An offset of 2.4 gives two steps and leaves 0.4. If the stop comes after the first step, the
// loop ends there and 1.4 remains as the overshoot.
bool SlotReel::advanceTowardsStop()
{
    bool didAdvance = false;
    while (reelOffset > 1 && !hasReachedStop()) {
        advanceSymbols();
        reelOffset -= 1;
        didAdvance = true;
    }
    return didAdvance;
}

void SlotReel::advanceSymbols(std::optional<ESpinDirection> directionOverride)
{
    const int step = stepAlongStrip(directionOverride.value_or(spinDirection));
    // The position moves first, as stripIndexOfSlot() reads it below to name the symbol that
    // enters.
    reelPosition = wrapIndex(reelPosition + step);
    stepsBeforeStop = std::max(stepsBeforeStop - 1, 0);
    if (symbolList.empty())
        return;

    const int lastSlot = symbolList.count() - 1;
    const int leavingSlot = step < 0 ? lastSlot : 0;
    const int enteringSlot = lastSlot - leavingSlot;

    symbolList[leavingSlot]->cleanUp();
    // Starts at the end where a symbol leaves, so each slot is read by its neighbour before it is
    // overwritten. Spinning down, the last slot takes from the one above it, and so on up to slot
    // 0.
    for (int slot = leavingSlot; slot != enteringSlot; slot += step)
        symbolList[slot]->transferSymbol(symbolList[slot + step], slot, this);
    // The display of this slot has already passed to its neighbour. It is forgotten, not cleaned
    // up, or the neighbour would lose it.
    symbolList[enteringSlot]->forgetDisplay();
    setUpSlot(enteringSlot, getReelSymbolAtIndex(stripIndexOfSlot(enteringSlot)));

    if (isLayeringOverlappingSymbols)
        adjustRenderQueueGoingDownReel();
}

void SlotReel::resetAnticipationAnims()
{
    startedAnticipationAnims = 0;
    finishedAnticipationAnims = 0;
}

void SlotReel::onAnticipationAnimationDone(Shared<SlotSymbol>)
{
    ++finishedAnticipationAnims;
}

void SlotReel::playSymbolAnticipation(const Shared<SlotSymbol>& symbol)
{
    if (engine()->isSlamStopPressed || !symbol->hasAnimator() || symbol->isAnimatorDoingSomething())
        return;

    // An anticipation played by a module is left out of the counts, since no callback to this reel
    // is passed to it.
    bool didModulePlay = false;
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteForSymbolAnticipation, symbol)) {
        module->executeForSymbolAnticipation(symbol);
        didModulePlay = true;
    }
    if (!didModulePlay) {
        // Counted before the animation starts, so that a callback that comes at once finds its
        // start already recorded.
        incrementStartedAnticipationAnims();
        symbol->animateAnticipation({this, &SlotReel::onAnticipationAnimationDone});
    }
}

// Symbols that are already animating, or have no animator, are skipped and not counted, so a
// caller should wait for the returned number and not for the number of bonus symbols in view.
int SlotReel::animateBonusSymbols(const SlotSymbol::AnimateDoneDelegate& onAnimationDone)
{
    if (!isAnticipationReel())
        return 0;

    int started = 0;
    for (const auto& symbol : List<Shared<SlotSymbol>>(visibleSymbols)) {
        const bool countsForBonus =
            symbol->isBonusSymbol() || (reelGame->isScatterForBonus && symbol->isScatterSymbol());
        if (countsForBonus && symbol->hasAnimator() && !symbol->isAnimating()) {
            ++started;
            symbol->animateAcquired(onAnimationDone);
        }
    }
    return started;
}

bool SlotReel::showsSymbolContaining(std::string_view text) const
{
    return std::ranges::any_of(visibleSymbols, [&](const auto& symbol) { return containsText(symbol->name, text); });
}

// The name must begin with "TW"; a symbol that has those letters further on does not count.
bool SlotReel::showsTriggerSymbol() const
{
    return std::ranges::any_of(visibleSymbols, [](const auto& symbol) { return symbol->name.starts_with("TW"); });
}

} // namespace casino
