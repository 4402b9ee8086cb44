#include "games/som01/Som01FreespinModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Som01FreespinModule, Hot01FreespinModule);

Routine Som01FreespinModule::loopAnimateAllStickySymbols()
{
    for (;;) {
        co_yield RuxoWaitForSeconds(STICKY_ANIM_LENGTH);
        // Without a length it still waits a frame between rounds.
        if (STICKY_ANIM_LENGTH <= 0)
            co_yield nextFrame;
        for (const Sticky& sticky : currentStickySymbols)
            sticky.symbol->animateOutcome();
    }
}

} // namespace casino
