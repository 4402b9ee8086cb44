#include "slots/modules/multigame/MultiGameCells.h"

#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

bool MultiGameCells::isReelOf(const SlotReel& reel, int reelIndex, int game)
{
    return reel.reelID == reelIndex + 1 && reel.layer == game;
}

Shared<SlotSymbol> MultiGameCells::symbolAt(const Ref<ReelGame>& reelGame, int reelIndex, int game, int row)
{
    // The engine lists a reel's visible symbols from the top.
    const auto visible = reelGame->engine->getVisibleSymbolsAt(reelIndex, game);
    const int index = visible.count() - 1 - row;
    return row >= 0 && visible.hasIndex(index) ? visible[index] : nullptr;
}

std::string MultiGameCells::finalNameAt(const Ref<ReelGame>& reelGame, int reelIndex, int game, int row)
{
    const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(reelIndex, -1, game);
    if (!reel)
        return {};
    const List<std::string> names = reel->getFinalReelStopsSymbolNames();
    return names.hasIndex(row) ? names[row] : std::string();
}

} // namespace casino
