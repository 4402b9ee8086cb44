/*
 * Plays a pick game of several rounds on hand-written outcomes and checks its payout, labels,
 * pictures and sounds. A test deals rounds, each a list of picks followed by a list of reveals,
 * and then picks items by round and index. Entries are taken in the order dealt, whichever item is
 * touched, and the reveals fill the items left over.
 */
#include "games/morwissa01/Morwissa01Pickem.h"

#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/RoundPickemTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The soirée's rounds played on a deal of the test's own.
class Morwissa01PickemTest : public RoundPickemTest<Morwissa01Pickem> {
public:
    Morwissa01PickemTest()
        : RoundPickemTest("morwissa01")
    {
    }
};

TEST_F(Morwissa01PickemTest, AMultiplierMultipliesEveryRoundsWinAndTheFinalRoundEndsOnItsFirstPick)
{
    deal({{{R"({"credits": 2000})", R"({"credits": 500, "end_round": true})"},
              {R"({"game_over": true})", R"({"multiplier": 2})", R"({"credits": 700})"}},
        {{R"({"multiplier": 2})", R"({"credits": 1000})", R"({"end_round": true})"}, {R"({"credits": 900})"}},
        {{R"({"end_round": true})"}, {}}, {{R"({"credits": 3000})"}, {R"({"multiplier": 3})"}}});
    // The label offers the largest credits of the round, picked or not: 2000 out of 2000, 500 and
    // 700 here, then 1000 out of 1000 and 900 in the next round.
    EXPECT_EQ(game->jackpotLabel->text(), credits(2000));
    pick(0, 3);
    EXPECT_EQ(amountOn(0, 3), credits(2000));
    pick(0, 1);
    ASSERT_EQ(game->currentStage, 1);
    // The leftovers show their kind, a multiplier under the advance's picture.
    EXPECT_TRUE(shows(0, 0, "Ender"));
    EXPECT_TRUE(shows(0, 2, "Special"));
    EXPECT_TRUE(shows(0, 4, "Coins"));
    EXPECT_EQ(amountOn(0, 4), credits(700));
    EXPECT_EQ(game->jackpotLabel->text(), credits(1000));

    pick(1, 0);
    EXPECT_EQ(amountOn(1, 0), "2X");
    // The multiplier doubles what has been won so far, (2000 + 500) * 2. Later credits are added
    // as they are: 1000 makes the 6000 shown at the final round, and 3000 more makes 9000.
    EXPECT_EQ(presenter->currentPayout, atBet(5000));
    EXPECT_TRUE(game->inputEnabled);
    pick(1, 1);
    pick(1, 2);
    pick(2, 0);
    ASSERT_EQ(game->currentStage, 3);
    EXPECT_FALSE(game->intialStagesBGSet->isActiveSelf());
    EXPECT_EQ(game->finalWinAmountText->text(), credits(6000));
    // This entry has no end_round, yet the game ends after it. The multiplier of 3 among the
    // reveals is shown but not applied.
    pick(3, 4);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(9000));
    EXPECT_TRUE(shows(3, 0, "Special"));
    EXPECT_EQ(timesHeard(Morwissa01Pickem::ADVANCE_SFX_3), 1);
    screenshot("morwissa01_rounds.png");
}

TEST_F(Morwissa01PickemTest, AGameOverAddsItsCreditsAndRevealsBeyondTheItemsLeftShowNothing)
{
    List<std::string> reveals;
    for (int i = 0; i < 10; ++i)
        reveals.push_back(R"({"credits": )" + std::to_string(100 + i) + "}");
    deal({{{R"({"credits": 300})", R"({"credits": 40, "game_over": true})"}, reveals}});
    pick(0, 0);
    const int before = timesHeard(Morwissa01Pickem::REVEAL_SFX);
    pick(0, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(340));
    // The broken locket shows what it added.
    EXPECT_TRUE(shows(0, 1, "Ender"));
    EXPECT_EQ(amountOn(0, 1), credits(40));
    // Seven items were left for ten reveals.
    EXPECT_EQ(timesHeard(Morwissa01Pickem::REVEAL_SFX) - before, 7);
    // Items 2 to 8 take the reveals 100 to 106 in order; the last three entries find no item.
    EXPECT_EQ(amountOn(0, 8), credits(106));
}

TEST_F(Morwissa01PickemTest, ATapDuringTheRevealsEndsTheirWaitsAndSilencesThem)
{
    deal({{{R"({"game_over": true})"}, {R"({"credits": 1})", R"({"credits": 2})", R"({"credits": 3})"}}});
    const int before = timesHeard(Morwissa01Pickem::REVEAL_SFX);
    tap(item(0, 5));
    waitFor("the first reveal", [&] { return timesHeard(Morwissa01Pickem::REVEAL_SFX) > before; }, 10);
    // The only pick is spent, so this tap can only hurry the reveals. The other two still open,
    // but without their sound.
    tap(item(0, 5));
    waitFor("the end", [&] { return hasEnded(); }, 10);
    EXPECT_EQ(timesHeard(Morwissa01Pickem::REVEAL_SFX) - before, 1);
    EXPECT_TRUE(shows(0, 2, "Coins"));
    // A locket that adds nothing shows no figure.
    EXPECT_EQ(amountOn(0, 5), "");
}

} // namespace
} // namespace casino
