/*
 * Adapts the cascading free spins to flattened symbols: they are flattened before a spin and the
 * needed ones restored before they animate, and only when the game uses the optimized symbols.
 */
#include "games/gen21/Gen21FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/games/cascade/CascadeFlattening.h"

namespace casino {

REGISTER_COMPONENT(Gen21FreeSpins, TumbleFreeSpinGame);

Routine Gen21FreeSpins::prespin()
{
    // The last stop is flattened before the base class begins the next spin.
    if (isGameUsingOptimizedFlattenedSymbols())
        CascadeFlattening::flattenLastStop(*this, visibleSymbolClone);
    co_yield StartCoroutine(TumbleFreeSpinGame::prespin());
}

void Gen21FreeSpins::reelsStoppedCallback()
{
    if (isGameUsingOptimizedFlattenedSymbols()) {
        // Winning and bonus symbols are restored before plopSymbols starts to work on them.
        CascadeFlattening::unFlattenWinningSymnbols(*this);
        CascadeFlattening::unflattenBonusSymbols(*this);
    }
    StartCoroutine(plopSymbols());
}

void Gen21FreeSpins::beginFreeSpinMusic()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap("freespin"), 0);
}

Routine Gen21FreeSpins::showUpdatedSpins(int numberOfSpins)
{
    co_yield StartCoroutine(showUpdatedSpinsAddingOnce(numberOfSpins));
}

Routine Gen21FreeSpins::plopNewSymbols()
{
    // Each cascade step can bring new wins, so the winning symbols are restored again here, not
    // just at the stop.
    if (isGameUsingOptimizedFlattenedSymbols())
        CascadeFlattening::unFlattenWinningSymnbols(*this);
    co_yield StartCoroutine(TumbleFreeSpinGame::plopNewSymbols());
}

} // namespace casino
