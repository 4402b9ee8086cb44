/*
 * Looks for a bonus symbol on one reel of an upper layer as that reel stops, and splits tall
 * symbols on the layer mapped beneath it. The stop test does the search and leaves its result in
 * landedBonusSymbol and bonusSymbolRow. The execute step reads both, so it may run only after the
 * test has returned true for the same reel.
 */
#include "slots/modules/expansion/SplitLargeSymbolsUnderBonusSymbolModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(SplitLargeSymbolsUnderBonusSymbolModule, SlotModule);

void SplitLargeSymbolsUnderBonusSymbolModule::describe(Description<SplitLargeSymbolsUnderBonusSymbolModule>& type)
{
    type.field("bonusLayers", &SplitLargeSymbolsUnderBonusSymbolModule::bonusLayers)
        .field("bonusReel", &SplitLargeSymbolsUnderBonusSymbolModule::bonusReel);
}

bool SplitLargeSymbolsUnderBonusSymbolModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    // This also guards bonusLayers.at in executeOnSpecificReelStop, which needs the stopped reel's
    // layer to be a key.
    if (!bonusLayers.contains(stoppedReel->layer) || stoppedReel->reelID != bonusReel)
        return false;
    const List<Shared<SlotSymbol>> symbols =
        reelGame->engine->getVisibleSymbolsAt(stoppedReel->reelID - 1, stoppedReel->layer);
    // The member itself is the loop counter, so it still holds the row after the early return: a
    // bonus symbol in the third cell from the top leaves it at 2.
    for (bonusSymbolRow = 0; bonusSymbolRow < symbols.count(); ++bonusSymbolRow) {
        if (symbols[bonusSymbolRow]->isBonusSymbol()) {
            landedBonusSymbol = symbols[bonusSymbolRow];
            return true;
        }
    }
    return false;
}

Routine SplitLargeSymbolsUnderBonusSymbolModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    const int width = static_cast<int>(landedBonusSymbol->getWidthAndHeightOfSymbol().x);
    const int underLayer = bonusLayers.at(stoppedReel->layer);
    const int row = bonusSymbolRow;
    for (int i = 0; i < width; ++i) {
        const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(bonusReel + i, -1, underLayer);
        if (!reel)
            continue;
        const List<Shared<SlotSymbol>> symbols = reel->visibleSymbols;
        List<int> rows = {row};
        // The width stands for the height as well: a bonus symbol 3 wide at row 1 gives rows 1 and
        // 3. A last row below the visible cells is left out.
        if (row + width - 1 < symbols.count())
            rows.push_back(row + width - 1);
        for (const int examined : rows) {
            if (examined < 0 || examined >= symbols.count())
                continue;
            const Shared<SlotSymbol>& symbol = symbols[examined];
            if (symbol->isTallSymbolPart() && symbol->canBeSplit())
                symbol->splitSymbol();
        }
    }
    co_return;
}

} // namespace casino
