// Finding reels and symbols.

#include "platform/base/Format.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

// Asks for the reels of all layers, so an engine that overrides getAllSlotReels() is covered too.
bool SlotEngine::isReelArraySetup()
{
    return !getAllSlotReels().empty();
}

SlotEngine::Reels SlotEngine::getReelArray()
{
    return grid.reels();
}

// This engine has a single grid, so the layer is ignored and the result equals that of
// getReelArray() and getAllSlotReels(). Callers should still pick the one they mean, since engines
// with layers can override each.
SlotEngine::Reels SlotEngine::getReelArrayByLayer(int)
{
    return grid.reels();
}

SlotEngine::Reels SlotEngine::getAllSlotReels()
{
    return grid.reels();
}

List<SlotEngine::Reels> SlotEngine::independentReelArray()
{
    return grid.columns();
}

Shared<SlotReel> SlotEngine::getSlotReelAt(int reelID, int row, int)
{
    return grid.reelAt(reelID, row);
}

// The cell's layer is not used here; only its reel and row reach the grid.
Shared<SlotReel> SlotEngine::findReelAt(const StopInfo& cell)
{
    return grid.reelAt(cell.reelID, cell.row);
}

Ref<SceneObject> SlotEngine::getReelRootsAt(int reelID, int row, int)
{
    if (reelRoots.empty()) {
        logError("Trying to get the reel roots Length before they are set in the engine.");
        return nullptr;
    }

    // On an independent set the grid works out the root from reel and row; otherwise roots and
    // reels share an index and the row plays no part.
    const int index = grid.isIndependent() ? grid.rootIndexOf(reelID, row) : reelID;
    if (!reelRoots.hasIndex(index)) {
        logError(toText(index) + " is out of range for reelRoots");
        return nullptr;
    }
    return reelRoots[index];
}

int SlotEngine::getReelRootsLength(int)
{
    if (reelRoots.empty()) {
        logError("Trying to get the reel roots before they are set.");
        return -1;
    }
    // An independent set reports its number of columns, not its number of roots. The -1 above
    // tells unset roots from a real count.
    return grid.isIndependent() ? grid.columnCount() : reelRoots.count();
}

// On an ordinary set the raw index is the reelID itself, and both the row and the flag are
// ignored.
int SlotEngine::getRawReelID(int reelID, int row, int, bool isIndpendentSequentialIndex)
{
    return grid.isIndependent() ? grid.rawIndexOf(reelID, row, isIndpendentSequentialIndex) : reelID;
}

void SlotEngine::rawReelIDToStandardReelID(int rawReelID, int& reelID, int& row, int)
{
    grid.splitRawIndex(rawReelID, reelID, row);
}

SlotEngine::Symbols SlotEngine::getVisibleSymbolsAt(int reelID, int)
{
    // An index outside the reel list is logged and gives an empty list, so callers must allow for
    // fewer symbols than they expect.
    if (!grid.reels().hasIndex(reelID)) {
        reportMissingReel(reelID, grid.reels().count());
        return {};
    }
    return grid.visibleSymbolsAt(reelID);
}

void SlotEngine::reportMissingReel(int reelID, int reelCount) const
{
    logError(formatText("Attemping to access reelID {0} on GO {1} but reelArray.Length = {2}", reelID,
        reelGame->sceneObject()->name(), reelCount));
}

// The array passed in is not read. The count comes from getVisibleSymbolsAt(), so it follows
// whatever an override shows for the layer.
int SlotEngine::getVisibleSymbolsCountAt(const Reels&, int reelID, int layer)
{
    return getVisibleSymbolsAt(reelID, layer).count();
}

SlotEngine::Symbols SlotEngine::getVisibleSymbolsBottomUpAt(int reelID)
{
    Symbols symbols = getVisibleSymbolsAt(reelID);
    // Reverses the returned list only, so the reel keeps its own order.
    std::ranges::reverse(symbols);
    return symbols;
}

SlotEngine::Symbols SlotEngine::getAllVisibleSymbols()
{
    Symbols symbols;
    for (const auto& reel : getAllSlotReels())
        symbols.append(reel->visibleSymbols);
    return symbols;
}

List<SlotEngine::Symbols> SlotEngine::getVisibleSymbolClone() const
{
    return visibleSymbolCloneSource ? visibleSymbolCloneSource() : List<Symbols>();
}

int SlotEngine::getSymbolCount(const std::string& symbolName)
{
    int count = 0;
    // Covers getReelArray() and not every layer, and matches the server name exactly.
    for (const auto& reel : getReelArray()) {
        for (const auto& symbol : reel->visibleSymbols)
            count += symbol->serverName() == symbolName ? 1 : 0;
    }
    return count;
}

bool SlotEngine::isCellUnderWildOverlay(int reelID, int row) const
{
    const List<int>* wildRows = wildSymbolIndexes.find(reelID);
    // A listed reel is covered in every row. Otherwise the row itself must be listed: with rows
    // {0} under reel 3, only row 0 of that reel is covered.
    return wildReelIndexes.contains(reelID) || (wildRows && wildRows->contains(row));
}

void SlotEngine::stopAllAnimations()
{
    for (const auto& symbol : getAllVisibleSymbols())
        symbol->haltAnimation();
}

bool SlotEngine::validateVisibleSymbolsAgainstData(const List<SymbolMatrix>& debugSymbols)
{
    bool doAllAgree = true;
    for (int layer = 0; layer < debugSymbols.count(); ++layer) {
        const SymbolMatrix& matrix = debugSymbols[layer];
        for (int reel = 0; reel < matrix.count(); ++reel) {
            // A lone matrix is compared with what the player sees, hence -1; several are each
            // compared with the layer of the same index.
            const Symbols shown = getVisibleSymbolsAt(reel, debugSymbols.count() > 1 ? layer : -1);
            // Stops at the shorter of the two columns, so surplus rows on either side are not
            // compared.
            for (int row = 0; row < matrix[reel].count() && row < shown.count(); ++row) {
                const std::string& expected = matrix[reel][row];
                // The matrix counts rows from the bottom and the shown symbols from the top. With
                // 3 symbols shown, row 0 is compared with shown[2].
                const std::string& actual = shown[shown.count() - 1 - row]->debugName;
                // Both names are cut to their short server form first, so names that differ only
                // outside it agree. A mismatch doesn't end the loop, and each one gets its own
                // warning.
                if (SlotSymbol::getShortServerNameFromName(actual) == SlotSymbol::getShortServerNameFromName(expected))
                    continue;
                doAllAgree = false;
                logWarning(formatText("Reel {0}, row {1} of layer {2} shows {3} where the server has {4}", reel, row,
                    layer, actual, expected));
            }
        }
    }
    return doAllAgree;
}

} // namespace casino
