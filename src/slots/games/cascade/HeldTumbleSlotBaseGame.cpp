/*
 * Puts a gate and a flattening pass around the inherited cascade. The gate is canResumeTumbling,
 * which these methods only read: while it is false, the cascade waits and other wins are not
 * shown. Where optimized flattened symbols are in use, prespin flattens the last stop and
 * plopNewSymbols unflattens the winners before the inherited refill runs.
 */
#include "slots/games/cascade/HeldTumbleSlotBaseGame.h"

#include "platform/templates/Description.h"
#include "slots/games/cascade/CascadeFlattening.h"

namespace casino {

REGISTER_COMPONENT(HeldTumbleSlotBaseGame, TumbleSlotBaseGame);

void HeldTumbleSlotBaseGame::describe(Description<HeldTumbleSlotBaseGame>& type)
{
    type.field("canResumeTumbling", &HeldTumbleSlotBaseGame::canResumeTumbling);
}

Routine HeldTumbleSlotBaseGame::prespin()
{
    // The last spin's symbols go flat before the base destroys what is left of them.
    if (isGameUsingOptimizedFlattenedSymbols())
        CascadeFlattening::flattenLastStop(*this, visibleSymbolClone);
    co_yield StartCoroutine(TumbleSlotBaseGame::prespin());
}

// A call made while the cascade is held is dropped, not queued, so it has to be made again once
// the flag is true.
void HeldTumbleSlotBaseGame::showNonBonusOutcomes()
{
    if (canResumeTumbling)
        TumbleSlotBaseGame::showNonBonusOutcomes();
}

Routine HeldTumbleSlotBaseGame::tumbleAfterRollup(List<Shared<JSON>> steps, int64_t basePayout, int64_t bonusPayout,
    RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart, int64_t rollupEnd)
{
    // Polled once a frame before the base routine is even created, so neither its rollup nor its
    // first step can begin during the hold.
    while (!canResumeTumbling)
        co_yield nextFrame;
    co_yield StartCoroutine(TumbleSlotBaseGame::tumbleAfterRollup(
        steps, basePayout, bonusPayout, rollupDelegate, doBigWin, bigWinDelegate, rollupStart, rollupEnd));
}

Routine HeldTumbleSlotBaseGame::plopNewSymbols()
{
    if (isGameUsingOptimizedFlattenedSymbols())
        CascadeFlattening::unFlattenWinningSymnbols(*this);
    co_yield StartCoroutine(TumbleSlotBaseGame::plopNewSymbols());
}

void HeldTumbleSlotBaseGame::unflattenStoppedSymbols()
{
    if (!isGameUsingOptimizedFlattenedSymbols())
        return;
    CascadeFlattening::unFlattenWinningSymnbols(*this);
    CascadeFlattening::unflattenBonusSymbols(*this);
}

} // namespace casino
