#include "slots/data/ReelData.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <set>

namespace casino {
namespace {

/// Before its first spin, a grid of cells that spin alone shows each column's strip from the top, one symbol a row,
/// as a reel of that height would: not the strip's first symbol in every cell of the column.
TEST_F(MachineVisitTest, TheBlocksFirstShowEachColumnsStripFromTheTop)
{
    enter("gen18");
    std::set<std::string> shownInFirstColumn;
    int cells = 0;
    for (const Shared<SlotReel>& cell : SlotBaseGame::instance()->engine->getReelArray()) {
        const List<std::string>& strip = cell->reelData->reelStrip->symbols;
        ASSERT_EQ(cell->visibleSymbols.count(), 1);
        EXPECT_EQ(cell->visibleSymbols[0]->serverName(), strip[cell->reelData->position % strip.count()])
            << "the cell of column " << cell->reelID << ", row " << cell->reelData->position;
        if (cell->reelID == 1)
            shownInFirstColumn.insert(cell->visibleSymbols[0]->serverName());
        ++cells;
    }
    EXPECT_EQ(cells, 25);
    EXPECT_GT(shownInFirstColumn.size(), 1u);
}

} // namespace
} // namespace casino
