/*
 * Checks the visible symbols of a reel as it stops, splits the first large one that is partly
 * outside the window, and lets a frame pass before it finishes.
 */
#include "slots/modules/expansion/SplitMegaSymbolIfNotWhollyOnScreen.h"

#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

REGISTER_COMPONENT(SplitMegaSymbolIfNotWhollyOnScreen, SlotModule);

void SplitMegaSymbolIfNotWhollyOnScreen::describe(Description<SplitMegaSymbolIfNotWhollyOnScreen>& type)
{
    type.field("needsToSplitTallSymbols", &SplitMegaSymbolIfNotWhollyOnScreen::needsToSplitTallSymbols);
}

Routine SplitMegaSymbolIfNotWhollyOnScreen::executeOnSpecificReelStop(Shared<SlotReel> reel)
{
    // One split a stop: splitting the first reshapes the cells below it.
    const List<Shared<SlotSymbol>> symbols = reel->visibleSymbols;
    for (const Shared<SlotSymbol>& symbol : symbols) {
        // Parts of mega symbols qualify under either setting; parts of tall symbols do so only
        // when needsToSplitTallSymbols is set.
        const bool isCandidate = symbol->isMegaSymbolPart() || (needsToSplitTallSymbols && symbol->isTallSymbolPart());
        if (isCandidate && !symbol->isWhollyOnScreen()) {
            symbol->splitSymbol();
            break;
        }
    }
    co_yield nextFrame;
}

} // namespace casino
