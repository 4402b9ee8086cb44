/*
 * Checks how plop games empty winning cells and refill them in place, without moving the symbols
 * around them. Each test lends three reels to a game and runs its coroutines in order: plopScreen
 * drops the symbols in, removeAllWinningSymbols empties the cells marked in willBeRemoved, and
 * plopNewSymbols fills them again. Time is stepped by hand between them, so the order of refilling
 * can be seen as well as its result. The base game and the free spins share one check, as both
 * must behave alike.
 */
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/cascade/PlopFreeSpinGame.h"
#include "slots/games/cascade/PlopSlotBaseGame.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

/// A plop game without its start-up, its steps open to the test.
template <typename Game>
class Bare : public Game {
public:
    using Game::originalPositions;
    using Game::plopNewSymbols;
    using Game::plopScreen;
    using Game::removeAllWinningSymbols;

protected:
    void onCreate() override {}
    void update() override {}
};

class PlopGamesTest : public ReelEngineTest {
public:
    template <typename Game>
    Ref<Game> host()
    {
        buildPlainMachine({addStrip({"M1", "M2", "F5", "F6", "WD", "BN", "M1", "F6"}),
            addStrip({"F6", "M1", "BN", "M2", "F5", "WD", "F6", "M2"}),
            addStrip({"F5", "WD", "M2", "BN", "F6", "M1", "F5", "M1"})});
        const Ref<Game> plop = spawn<Game>();
        lendReelsTo(plop);
        return plop;
    }

    Shared<SlotSymbol> cell(int reel, int row)
    {
        // Rows count from the bottom while the visible symbols run from the top, so row 0 of three
        // is index 2.
        const auto& symbols = game->engine->getReelArray()[reel]->visibleSymbols;
        return symbols[symbols.count() - 1 - row];
    }

    /// Where each cell's look stands, and which look it is.
    List<std::pair<Ref<SymbolAnimator>, Vec3>> looks()
    {
        List<std::pair<Ref<SymbolAnimator>, Vec3>> all;
        for (int reel = 0; reel < 3; ++reel) {
            for (int row = 0; row < 3; ++row) {
                const Ref<SymbolAnimator> look = cell(reel, row)->animator();
                // An emptied cell has no animator, so it is listed as a null look with a zero
                // position.
                all.push_back({look, look ? look->transform()->localPosition() : Vec3()});
            }
        }
        return all;
    }

    // Marks two cells on reel 0 and one on reel 2, leaving reel 1 untouched, then follows the
    // refill cell by cell.
    template <typename Game>
    void expectInPlaceRefill()
    {
        const auto plop = host<Bare<Game>>();
        plop->StartCoroutine(plop->plopScreen());
        seconds(2);
        const auto reels = game->engine->getReelArray();
        // Rows 0 to 2 are the window, so 3 and 4 are the next two strip entries above it. They are
        // read before anything is removed, to compare with later.
        const std::string firstAbove0 = reels[0]->getSpecificSymbolName(3);
        const std::string secondAbove0 = reels[0]->getSpecificSymbolName(4);
        const std::string firstAbove2 = reels[2]->getSpecificSymbolName(3);

        for (const auto& [reel, row] : {std::pair{0, 0}, {0, 2}, {2, 1}})
            plop->willBeRemoved[reel][row] = true;
        plop->StartCoroutine(plop->removeAllWinningSymbols());
        seconds(0.5);
        EXPECT_FALSE(cell(0, 0)->animator());
        EXPECT_FALSE(cell(2, 1)->animator());
        // Taken after the removal, so the three emptied cells hold null looks and the comparison
        // below skips them.
        const auto before = looks();

        plop->StartCoroutine(plop->plopNewSymbols());
        // The refill goes reel by reel and from the top row down, one cell at a time. The short
        // steps of 0.05 seconds catch each cell before the next one has come.
        frames(1);
        EXPECT_TRUE(cell(0, 2)->animator()) << "the top emptied row of the first reel comes first";
        EXPECT_FALSE(cell(0, 0)->animator());
        seconds(0.05);
        EXPECT_TRUE(cell(0, 0)->animator());
        EXPECT_FALSE(cell(2, 1)->animator());
        seconds(0.05);
        EXPECT_TRUE(cell(2, 1)->animator());
        seconds(1);

        EXPECT_EQ(cell(0, 2)->name, firstAbove0);
        // The order decides the symbols: row 2 is filled first and takes entry 3, so row 0 gets
        // entry 4. Reel 2 starts again from its own entry 3.
        EXPECT_EQ(cell(0, 0)->name, secondAbove0);
        EXPECT_EQ(cell(2, 1)->name, firstAbove2);
        const auto after = looks();
        for (int i = 0; i < before.count(); ++i) {
            if (before[i].first)
                EXPECT_EQ(after[i], before[i]) << "cell " << i << " stays as it was";
        }
        for (const auto& [reel, row] : {std::pair{0, 0}, {0, 2}, {2, 1}}) {
            // The marks must be cleared, or the next removal would take the new symbols too.
            EXPECT_FALSE(plop->willBeRemoved[reel][row]);
            EXPECT_EQ(cell(reel, row)->animator()->sceneObject()->transform()->parent(),
                reels[reel]->getReelSceneObject()->transform());
        }
    }
};

TEST_F(PlopGamesTest, EmptiedCellsAreRefilledWhereTheyStandTopRowFirstFromTheStripAboveTheWindow)
{
    expectInPlaceRefill<PlopSlotBaseGame>();
}

TEST_F(PlopGamesTest, TheFreeSpinsRefillTheirCellsAsTheBaseGameDoes)
{
    expectInPlaceRefill<PlopFreeSpinGame>();
}

TEST_F(PlopGamesTest, ACellRemadeAtTheDropInKeepsItsPlaceForItsRefill)
{
    const auto plop = host<Bare<PlopFreeSpinGame>>();
    destroy(cell(1, 2)->animator()->sceneObject());
    // The destroyed object is given a frame to go, so that plopScreen finds the cell without a
    // look and has to make one.
    frames(1);
    plop->StartCoroutine(plop->plopScreen());
    seconds(2);
    ASSERT_TRUE(cell(1, 2)->animator());
    // Row 2 stands two row heights of 1.86 up, at 3.72. This recorded place is where the refill
    // below must put its new symbol.
    EXPECT_FLOAT_EQ(plop->originalPositions[1][2].y, 2 * 1.86f);
    EXPECT_EQ(cell(1, 2)->name, game->engine->getReelArray()[1]->getSpecificSymbolName(2));

    plop->willBeRemoved[1][2] = true;
    plop->StartCoroutine(plop->removeAllWinningSymbols());
    seconds(0.5);
    plop->StartCoroutine(plop->plopNewSymbols());
    seconds(1);
    EXPECT_FLOAT_EQ(cell(1, 2)->animator()->transform()->localPosition().y, 2 * 1.86f);
}

} // namespace
} // namespace casino
