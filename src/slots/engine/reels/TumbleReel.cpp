/*
 * Drops symbols into the window instead of scrolling them, using spinState together with two flags
 * that tell which phase is due and whether a routine is still busy. On a spin, the old symbols are
 * cleared, the new ones are placed one window height up in SpinEnding, and performTumble then lets
 * them fall. After setReelTumbling, updateSymbolPositions first removes the winners and refills
 * the gaps, and performTumble follows in the same way. Slots get their final symbols before the
 * fall, so only the picture still has to move.
 */
#include "slots/engine/reels/TumbleReel.h"

#include "core/Common.h"
#include "media/audio/Audio.h"
#include "platform/routines/RoutineRunner.h"
#include "slots/engine/TumbleSlotEngine.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

/// Seconds between the starts of two falls.
constexpr float FALL_STAGGER = 0.1f;

Shared<RuxoCoroutine> run(Routine routine)
{
    return RoutineRunner::instance()->StartCoroutine(std::move(routine));
}

} // namespace

// Without buffer symbols, each slot in the list is a row of the window, which the index arithmetic
// in this class relies on.
void TumbleReel::setBufferSymbolAmount()
{
    _bufferSymbols = 0;
    numberOfBottomBufferSymbols = 0;
}

int TumbleReel::getSymbolIndexAtListPosition(int pos) const
{
    // The bottom slot shows reelStopIndex: with three visible rows and a stop at 10, slots 0 to 2
    // give 8, 9 and 10. Near the start of the strip the sum can be negative, hence the wrap.
    return wrapIndex(pos + reelStopIndex - visibleCount() + 1);
}

void TumbleReel::frameUpdate()
{
    switch (spinState) {
    case ESpinState::Stopped:
        alreadyWaitingToCleanup = false;
        break;
    case ESpinState::BeginRollback:
        resetAnticipationAnims();
        hasPlayedSymbolAnticipations = false;
        // The state stays at BeginRollback while the modules run, so the flag keeps later frames
        // from starting the cleanup again.
        if (!std::exchange(alreadyWaitingToCleanup, true))
            run(waitForModulesThenCleanUp());
        break;
    case ESpinState::Spinning:
        newSymbolsGrabbed = 0;
        break;
    case ESpinState::SpinEnding:
        // The first frame only stacks the symbols and sets the flag; the fall starts on a later
        // frame.
        if (!isCurrentlyTumbling)
            stackSymbolsAboveWindow();
        else if (!isPlayingTumbleAnimations)
            run(performTumble());
        break;
    case ESpinState::EndRollback:
        spinState = ESpinState::Stopped;
        alreadyWaitingToCleanup = false;
        break;
    case ESpinState::Tumbling:
        // Removal comes first and sets isCurrentlyTumbling, which turns the next pass to the fall.
        if (!isPlayingTumbleAnimations)
            run(isCurrentlyTumbling ? performTumble() : updateSymbolPositions());
        break;
    }
}

Routine TumbleReel::waitForModulesThenCleanUp()
{
    List<Shared<RuxoCoroutine>> routines;
    // All hooks are started before the wait, so they run side by side.
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteOnBeginRollback, this))
        routines.push_back(run(module->executeOnBeginRollback(this)));
    if (!routines.empty())
        co_yield run(Common::waitForCoroutinesToEnd(routines));
    // The game can go away during a wait, so each routine checks it again before touching the
    // reel.
    if (!reelGame)
        co_return;

    cleanUpSymbols();
    spinState = ESpinState::Spinning;
    spinDirection = ESpinDirection::Down;
}

void TumbleReel::stackSymbolsAboveWindow()
{
    const int count = symbolList.count();
    reelPosition = reelStopIndex;
    // The strip is used upwards from here: with slots showing 8, 9 and 10, the next symbol to
    // enter is 7.
    nextTumblingSymbolIndex = getSymbolIndexAtListPosition(0) - 1;

    tumbleSymbolOffsets.assign(count, 0);
    for (int slot = 0; slot < count; ++slot)
        holdAbove(slot, getReelSymbolAtIndex(getSymbolIndexAtListPosition(slot)), count);
    refreshVisibleSymbols();
    isCurrentlyTumbling = true;
}

// slot is where the symbol will land; it is given its name now but drawn the given number of cells
// higher.
void TumbleReel::holdAbove(int slot, const std::string& name, int cells)
{
    tumbleSymbolOffsets[slot] = static_cast<float>(cells);
    setUpSlot(slot, name);
    symbolList[slot]->refreshSymbol(-tumbleSymbolOffsets[slot] * verticalSpacing(), true);
}

Routine TumbleReel::updateSymbolPositions()
{
    isPlayingTumbleAnimations = true;

    const auto winners = engine().as<TumbleSlotEngine>()->previousWinningSymbols;
    List<bool> isRemoved(symbolList.size(), false);
    List<Shared<RuxoCoroutine>> removals;
    for (int slot = symbolList.count() - 1; slot >= 0; --slot) {
        const Shared<SlotSymbol> symbol = symbolList[slot];
        if (!winners.contains(symbol))
            continue;

        isRemoved[slot] = true;
        for (const auto& module : reelGame->modulesThat(&SlotModule::needsToCleanUpWinningSymbolsInTumbleReel))
            removals.push_back(run(module->cleanUpWinningSymbolsInTumbleReel(symbol)));
        // The reel clears a winner itself only while no module has started a removal.
        if (removals.empty())
            symbol->cleanUp();
    }
    co_yield run(Common::waitForCoroutinesToEnd(removals));
    if (!reelGame)
        co_return;

    refill(isRemoved);
    isCurrentlyTumbling = true;
    isPlayingTumbleAnimations = false;
}

void TumbleReel::refill(const List<bool>& isRemoved)
{
    tumbleSymbolOffsets.assign(symbolList.size(), 0);

    int removed = 0;
    // Going from the bottom up, each survivor drops by the number of gaps below it, into a slot
    // already read. For A, B, C, D from the top with B and D removed, C moves to slot 3 by one
    // cell and A to slot 2 by two.
    for (int slot = symbolList.count() - 1; slot >= 0; --slot) {
        if (isRemoved[slot])
            ++removed;
        else if (removed > 0)
            holdAbove(slot + removed, symbolList[slot]->serverName(), removed);
    }
    // The new symbols fill the free top slots, lowest first, so they keep their strip order: with
    // two gaps and a next index of 7, slot 1 gets 7 and slot 0 gets 6.
    for (int slot = removed - 1; slot >= 0; --slot)
        holdAbove(slot, getReelSymbolAtIndex(nextTumblingSymbolIndex--), removed);
    refreshVisibleSymbols();
}

Routine TumbleReel::performTumble()
{
    isPlayingTumbleAnimations = true;

    Shared<SlotSymbol> bonusSymbol;
    List<Shared<RuxoCoroutine>> falls;
    for (int slot = symbolList.count() - 1; slot >= 0 && reelGame; --slot) {
        const Shared<SlotSymbol> symbol = symbolList[slot];
        if (symbol->isBonusSymbol()) {
            ++engine()->bonusHits;
            bonusSymbol = symbol;
        }

        // Symbols below the lowest gap have nothing to fall and cause no delay.
        if (tumbleSymbolOffsets[slot] <= 0)
            continue;

        for (const auto& module : reelGame->modulesThat(&SlotModule::needsToTumbleSymbolFromModule)) {
            falls.push_back(
                run(module->tumbleSymbolFromModule(symbol, -tumbleSymbolOffsets[slot] * verticalSpacing())));
            co_yield RuxoWaitForSeconds(FALL_STAGGER);
        }
    }
    // Plays once per spin, since only BeginRollback resets the flag. The exchange stands last so
    // that a fall without a bonus symbol does not use it up.
    if (bonusSymbol && reelGame && !std::exchange(hasPlayedSymbolAnticipations, true))
        anticipateBonus(bonusSymbol);

    co_yield run(Common::waitForCoroutinesToEnd(falls));
    if (!reelGame)
        co_return;

    // Puts every symbol at its resting place, even if no module animated it.
    slideSymbols(0);
    isCurrentlyTumbling = false;
    spinState = ESpinState::EndRollback;
    isPlayingTumbleAnimations = false;
}

void TumbleReel::anticipateBonus(const Shared<SlotSymbol>& bonusSymbol)
{
    playSymbolAnticipation(bonusSymbol);
    // The three flags are bonus, scatter and trigger, in the order SpinReel::land passes them.
    engine()->playAnticipationSound(reelID - 1, true, false, false, 0);
    Audio::playSoundMapOrSoundKey(TUMBLE_SYMBOL_HIT_BN_VO_SOUND_KEY);
}

} // namespace casino
