#include "core/json/JSON.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/ReelData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/Layering.h"
#include "tests/support/MachineVisitTest.h"
#include "tests/support/ScreenRows.h"

#include <set>
#include <sstream>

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

/// The cells of a spin's block, and the picture of its big symbol.
struct Block {
    int column = 0;
    int row = 0;
    int size = 0;
    /// The roots of the cells that the block covers, and of those that it leaves.
    List<Ref<SceneObject>> covered;
    List<Ref<SceneObject>> left;
    Ref<SceneObject> bigSymbol;
};

Block blockOf(const JSON& info)
{
    Block block{.column = info.getInt("reel_num"), .row = info.getInt("reel_pos"), .size = info.getInt("height")};
    const Shared<SlotEngine> engine = SlotBaseGame::instance()->engine;
    for (int reel = 0; reel < 5; ++reel) {
        for (int place = 0; place < 5; ++place) {
            const bool isCovered = reel >= block.column && reel < block.column + block.size && place >= block.row
                && place < block.row + block.size;
            (isCovered ? block.covered : block.left).push_back(engine->getReelRootsAt(reel, place, 0));
        }
    }
    if (const Shared<SlotReel> mega = engine->getSlotReelAt(block.column, block.row, 1);
        mega && !mega->visibleSymbols.empty())
        block.bigSymbol = mega->visibleSymbols[0]->sceneObject();
    return block;
}

/// The screen area of the picture of the cell's own symbol.
Bounds cellPicture(int reel, int row)
{
    const Shared<SlotReel> cell = SlotBaseGame::instance()->engine->getSlotReelAt(reel, row, 0);
    const std::optional<Bounds> area = screenAreaOf(cell->visibleSymbols[0]->sceneObject());
    return area.value_or(Bounds{});
}

/// A row of the grid that the block leaves, to measure the cells of its columns by.
int rowBeside(const Block& block)
{
    return block.row > 0 ? 0 : block.row + block.size;
}

int columnBeside(const Block& block)
{
    return block.column > 0 ? 0 : block.column + block.size;
}

/// A block shows as one big symbol, at either shape of screen: none of the small symbols of the cells under it
/// shows around its picture, while every other cell shows its own; and its picture fills the block as a cell's fills
/// its cell, centred on it. The next spin shows the covered cells again.
TEST_F(MachineVisitTest, AMegaBlockShowsOneBigSymbolOverTheCellsUnderIt)
{
    enter("gen18");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    std::set<int> sizesSeen;
    for (int spin = 0; spin < 16 && sizesSeen.size() < 2 && !HasFailure(); ++spin) {
        server.force("gen18", "mega_reels");
        tap("Go/Spin");
        waitUntilIdle();
        const List<Shared<JSON>> blocks = game->outcome->getMegaReels();
        ASSERT_EQ(blocks.count(), 1);
        const Block block = blockOf(*blocks[0]);
        ASSERT_TRUE(block.bigSymbol);
        const bool isNewSize = sizesSeen.insert(block.size).second;
        for (const PixelSize shape : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
            Screen::setSize(shape);
            frames(2);
            const std::string where = std::to_string(block.size) + "x" + std::to_string(block.size) + " block at "
                + std::to_string(shape.width) + " wide, spin " + std::to_string(spin);
            EXPECT_EQ(pixelsShownBy(block.covered), 0) << where;
            for (const Ref<SceneObject>& cell : block.left)
                EXPECT_TRUE(screenAreaOf(cell)) << cell->name() << ", " << where;

            // The cells beside the block in its first and last column and row mark out where it lies.
            const Bounds firstCell = cellPicture(block.column, rowBeside(block));
            const Bounds lastColumn = cellPicture(block.column + block.size - 1, rowBeside(block));
            const Bounds firstRow = cellPicture(columnBeside(block), block.row);
            const Bounds lastRow = cellPicture(columnBeside(block), block.row + block.size - 1);
            const std::optional<Bounds> big = screenAreaOf(block.bigSymbol);
            ASSERT_TRUE(big) << where;
            EXPECT_NEAR(big->size.x, firstCell.size.x * block.size, firstCell.size.x * 0.05f) << where;
            EXPECT_NEAR(big->size.y, firstCell.size.y * block.size, firstCell.size.y * 0.05f) << where;
            EXPECT_NEAR(big->center.x, (firstCell.center.x + lastColumn.center.x) / 2, 2) << where;
            EXPECT_NEAR(big->center.y, (firstRow.center.y + lastRow.center.y) / 2, 2) << where;
            if (isNewSize)
                screenshot("mega_block_" + std::to_string(block.size) + "_" + std::to_string(shape.width) + ".png");
        }
        std::istringstream told(log.take());
        for (std::string line; std::getline(told, line);)
            EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;

        server.force("gen18", "loss");
        tap("Go/Spin");
        waitUntilIdle();
        ASSERT_TRUE(game->outcome->getMegaReels().empty());
        for (const Ref<SceneObject>& cell : block.covered)
            EXPECT_TRUE(screenAreaOf(cell)) << cell->name() << " after the block, spin " << spin;
    }
    EXPECT_EQ(sizesSeen, (std::set<int>{2, 3}));
}

/// While a block's big symbol spins down through its block it is drawn within the reel window, as the cells are: it
/// never hangs over the frame below the reels or the title above them. The cells under it spin unseen.
TEST_F(MachineVisitTest, ASpinningMegaBlockStaysInsideTheReelWindow)
{
    enter("gen18");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const std::optional<Bounds> window = screenAreaOf(find("Background/Gaps"));
    ASSERT_TRUE(window);
    int framesSeen = 0;
    for (int spin = 0; spin < 2 && !HasFailure(); ++spin) {
        server.force("gen18", "mega_reels");
        tap("Go/Spin");
        waitFor("the block", [&] { return game->outcome && !game->outcome->getMegaReels().empty(); });
        const Block block = blockOf(*game->outcome->getMegaReels()[0]);
        const Shared<SlotReel> mega = game->engine->getSlotReelAt(block.column, block.row, 1);
        ASSERT_TRUE(mega);
        // A few looks while it spins, a symbol's drop apart, catch it at the window's edge.
        for (int look = 0; look < 4 && !mega->isStopped() && !HasFailure(); seconds(0.3)) {
            if (!mega->getReelSceneObject()->isActive())
                continue;
            EXPECT_EQ(pixelsShownBy({mega->getReelSceneObject()}, window), 0) << "spin " << spin << ", look " << look;
            if (look++ == 0)
                EXPECT_EQ(pixelsShownBy(block.covered), 0) << "spin " << spin;
            ++framesSeen;
        }
        waitUntilIdle();
    }
    EXPECT_GE(framesSeen, 4);
}

} // namespace
} // namespace casino
