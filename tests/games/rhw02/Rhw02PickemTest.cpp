#include "games/rhw02/Rhw02Pickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The pool's rows, written out of order: row 1 is 1, 2, 3, 5 from the lowest, row 2 is 2, 3, 5, 8, row 3 is 3 to 10.
constexpr const char* POOL = R"([{"key_name": "RHW_POOL", "items": [
    {"horizontal_sort_index": 1, "multiplier": 5}, {"horizontal_sort_index": 3, "multiplier": 10},
    {"horizontal_sort_index": 2, "multiplier": 8}, {"horizontal_sort_index": 1, "multiplier": 2},
    {"horizontal_sort_index": 2, "multiplier": 3}, {"horizontal_sort_index": 3, "multiplier": 5},
    {"horizontal_sort_index": 1, "multiplier": 1}, {"horizontal_sort_index": 2, "multiplier": 2},
    {"horizontal_sort_index": 3, "multiplier": 3}, {"horizontal_sort_index": 1, "multiplier": 3},
    {"horizontal_sort_index": 2, "multiplier": 5}, {"horizontal_sort_index": 3, "multiplier": 8}]}])";
constexpr const char* ADVANCE = R"({"pools": [{"key_name": "RHW_POOL", "vertical_shift": 1}]})";
constexpr const char* INCREASE = R"({"pools": [{"key_name": "RHW_POOL", "horizontal_shift": 1}]})";

/// The pit crew's ladder played on a deal of the test's own.
class Rhw02PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("rhw02");
        BonusGameManager::instance()->currentMultiplier = 1;
        BonusGameManager::instance()->multiBonusGamePayout = 0;
    }

    void deal(const List<std::string>& picks, const List<std::string>& reveals)
    {
        dealRoundsInto<Rhw02Pickem>("machines/rhw02/challenge", {{picks, reveals}}, POOL);
        game = screen->component<Rhw02Pickem>();
        waitFor("the first cell", [&] { return game->inputEnabled; });
    }
    Ref<SceneObject> item(int index) const { return screen->find("Screen/Stage0/Picks/Pick" + std::to_string(index)); }
    void pick(int index)
    {
        tap(item(index));
        waitFor("the pick to settle", [&] { return game->inputEnabled || hasEnded(); }, 20);
    }
    std::string cellText(int cell) const { return game->multiplierCells[cell].multiplierLabel->text(); }
    static int64_t atBet(int64_t amount) { return CorePickData::scaledToWager(amount); }

    Ref<Rhw02Pickem> game;
};

TEST_F(Rhw02PickemTest, ACreditPickAtOncePaysItsCreditsAtTheLowestMultiplierOfTheFirstRow)
{
    deal({R"({"credits": 700})"}, {ADVANCE, R"({"credits": 300})", INCREASE});
    EXPECT_EQ(cellText(0), "1X");
    EXPECT_EQ(cellText(3), "5X");
    pick(5);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(700));
    EXPECT_EQ(BonusGameManager::instance()->multiBonusGamePayout, atBet(700));
    EXPECT_TRUE(item(0)->find("Advance")->isActiveSelf());
    EXPECT_TRUE(item(1)->find("Coins")->isActiveSelf());
    EXPECT_TRUE(item(2)->find("Multiplier")->isActiveSelf());
}

TEST_F(Rhw02PickemTest, IncreasesAndAdvancesCombineAndTheCreditsArePaidAtTheLitCell)
{
    deal({INCREASE, ADVANCE, INCREASE, R"({"credits": 400})"}, {});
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
