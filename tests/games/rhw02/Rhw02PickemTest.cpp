#include "games/rhw02/Rhw02Pickem.h"
#include "bonus/BonusGameManager.h"

#include "platform/widgets/Label.h"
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
};

TEST_F(Rhw02PickemTest, ACreditPickAtOncePaysItsCreditsAtTheLowestMultiplierOfTheFirstRow)
{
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

TEST_F(Rhw02PickemTest, AnEntryOfNeitherCreditsNorAPoolShowsNothingAndThePlayerPicksOn)
{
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
