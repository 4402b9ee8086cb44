/*
 * Starts the win animation of the visible bonus symbols on all reels at once, then holds the game
 * for a set time.
 */
#include "slots/modules/awards/ZazurovavStartFreespinsModule.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ZazurovavStartFreespinsModule, SlotModule);

void ZazurovavStartFreespinsModule::describe(Description<ZazurovavStartFreespinsModule>& type)
{
    type.field("waitTimeToEnterFreespins", &ZazurovavStartFreespinsModule::waitTimeToEnterFreespins);
}

Routine ZazurovavStartFreespinsModule::executeOnPlayBonusSymbolsAnimation()
{
    // Without an active game no symbol is animated, but the pause below still runs.
    if (const Ref<ReelGame> game = ReelGame::activeGame()) {
        for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                if (symbol->isBonusSymbol())
                    symbol->animateOutcome();
            }
        }
    }
    // The animations are not waited for themselves, so waitTimeToEnterFreespins has to be long
    // enough to cover them.
    co_yield RuxoWaitForSeconds(waitTimeToEnterFreespins);
}

} // namespace casino
