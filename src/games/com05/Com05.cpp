/*
 * Plays the outcome animation on each symbol named "BN" in the visible copy of the reels, then
 * holds the calling routine for a fixed time instead of waiting for the animations themselves.
 */
#include "games/com05/Com05.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Com05, TumbleSlotBaseGame);

Routine Com05::animateAllBonusSymbols()
{
    for (int reel = 0; reel < visibleSymbolClone.count(); ++reel) {
        for (int row = 0; row < visibleSymbolClone[reel].count(); ++row) {
            const Shared<SlotSymbol>& symbol = visibleSymbolClone[reel][row];
            if (symbol && symbol->name == "BN")
                symbol->animateOutcome();
        }
    }
    co_yield RuxoWaitForSeconds(BONUS_SYMBOLS_ANIMATION_TIME);
}

} // namespace casino
