/*
 * Checks a pick'em in which the lit cell of a multiplier ladder sets what the picked credits pay.
 * Each test deals the outcomes of its picks, with a second list for the items left over, then
 * picks by item index and reads back the cell labels, the lit glow and the presenter's payout. An
 * outcome goes to the next pick made, whichever item is tapped, so the order of picks matters and
 * the index does not.
 */
#include "games/rhw02/Rhw02Pickem.h"
#include "bonus/BonusGameManager.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "tests/support/PoolLadderTest.h"

namespace casino {
namespace {

/// The pit crew's ladder played on a deal of the test's own.
class Rhw02PickemTest : public PoolLadderTest<Rhw02Pickem> {
public:
    Rhw02PickemTest()
        : PoolLadderTest("rhw02", "RHW_POOL")
    {
    }
    std::string cellText(int cell) const { return game->multiplierCells[cell].multiplierLabel->text(); }
    int depthOf(int cell, const char* part) const
    {
        return game->multiplierCells[cell].container->find(part)->component<Widget>()->depth;
    }
    bool isLit(int cell) const { return game->multiplierCells[cell].container->find("Glow")->isActive(); }
};

TEST_F(Rhw02PickemTest, ACreditPickAtOncePaysItsCreditsAtTheLowestMultiplierOfTheFirstRow)
{
    // Item 5 takes the single pick, so the three left-over outcomes open on items 0, 1 and 2 in
    // list order: the advance, the 300 credits and the increase.
    deal({R"({"credits": 700})"}, {advance(), R"({"credits": 300})", increase()});
    EXPECT_EQ(cellText(0), "1X");
    EXPECT_EQ(cellText(3), "5X");
    pick(5);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(700));
    EXPECT_EQ(BonusGameManager::instance()->multiBonusGamePayout, atBet(700));
    EXPECT_TRUE(shows(0, "Advance"));
    EXPECT_TRUE(shows(1, "Coins"));
    EXPECT_TRUE(shows(2, "Multiplier"));
}

TEST_F(Rhw02PickemTest, IncreasesAndAdvancesCombineAndTheCreditsArePaidAtTheLitCell)
{
    // The first increase lifts cell 0 from 1X to 2X, the advance moves the light to cell 1, and
    // the second increase brings that cell to 5X, so 400 credits pay 2,000.
    deal({increase(), advance(), increase(), R"({"credits": 400})"}, {});
    pick(0);
    EXPECT_EQ(cellText(0), "2X");
    EXPECT_EQ(cellText(3), "8X");
    pick(1);
    EXPECT_EQ(game->verticalMultiplierIndex, 1);
    pick(2);
    EXPECT_EQ(cellText(1), "5X");
    pick(3);
    waitFor("the end", [&] { return hasEnded(); });
    // Row 3, position 1.
    EXPECT_EQ(presenter->currentPayout, atBet(400 * 5));
    screenshot("rhw02_ladder.png");
}

TEST_F(Rhw02PickemTest, TheLitRungGlowsOverItsTileAndUnderItsValue)
{
    // The glow is all that tells the lit rung from the others: behind its tile only its faint rim showed.
    deal({advance(), R"({"credits": 100})"}, {});
    EXPECT_TRUE(isLit(0));
    pick(0);
    waitFor("the next rung lit", [&] { return isLit(1); });
    EXPECT_FALSE(isLit(0));
    EXPECT_GT(depthOf(1, "Glow"), depthOf(1, "Tile"));
    EXPECT_LT(depthOf(1, "Glow"), depthOf(1, "Label"));
    screenshot("rhw02_lit_rung.png");
}

TEST_F(Rhw02PickemTest, AnEntryOfNeitherCreditsNorAPoolShowsNothingAndThePlayerPicksOn)
{
    // The empty entry uses up a pick without ending the bonus, so the 100 credits come from the
    // second pick.
    deal({"{}", R"({"credits": 100})"}, {});
    pick(4);
    EXPECT_TRUE(game->inputEnabled);
    EXPECT_FALSE(item(4)->find("Amount")->isActiveSelf());
    pick(6);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(100));
}

} // namespace
} // namespace casino
