/*
 * Translates between the cell addresses of a multi-game machine and the engine's reels and
 * symbols. The functions keep no state and answer from the engine or reel as it is at the call.
 */
#include "slots/modules/multigame/MultiGameCells.h"

#include "slots/engine/LayeredSlotEngine.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

bool MultiGameCells::isReelOf(const SlotReel& reel, int reelIndex, int game)
{
    return reel.reelID == reelIndex + 1 && reel.layer == game;
}

bool MultiGameCells::isFirstReelOfFurtherGame(const Ref<ReelGame>& reelGame, const SlotReel& reel)
{
    if (reel.layer == 0)
        return false;
    // The id 1 stands when the engine is not layered, or the layer is missing or has no reels.
    int firstID = 1;
    if (const auto layered = reelGame->engine.as<LayeredSlotEngine>()) {
        if (const auto layer = layered->getReelLayerAt(reel.layer); layer && !layer->getReelArray().empty())
            firstID = layer->getReelArray().front()->reelID;
    }
    return reel.reelID == firstID;
}

Shared<SlotSymbol> MultiGameCells::symbolAt(const Ref<ReelGame>& reelGame, int reelIndex, int game, int row)
{
    // The engine lists a reel's visible symbols from the top.
    const auto visible = reelGame->engine->getVisibleSymbolsAt(reelIndex, game);
    // With three visible symbols, row 0 is index 2 and row 2 is index 0.
    const int index = visible.count() - 1 - row;
    return row >= 0 && visible.hasIndex(index) ? visible[index] : nullptr;
}

std::string MultiGameCells::finalNameAt(const Ref<ReelGame>& reelGame, int reelIndex, int game, int row)
{
    const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(reelIndex, -1, game);
    if (!reel)
        return {};
    const List<std::string> names = reel->getFinalReelStopsSymbolNames();
    // Unlike the visible symbols, these names are indexed by row directly, with no reversal.
    return names.hasIndex(row) ? names[row] : std::string();
}

} // namespace casino
