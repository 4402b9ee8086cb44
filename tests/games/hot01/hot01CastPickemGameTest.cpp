/*
 * Plays a bonus of successive rounds and checks which pick leads on, which one ends it, and what
 * is paid. A deal lists the rounds in order, each with the entries for its picks and then those
 * for its leftovers, which are laid on the unpicked items from index 0 up. Credits add up across
 * rounds, and the fourth round has its own panel and its own kinds of entry.
 */
#include "games/hot01/hot01CastPickemGame.h"

#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/RoundPickemTest.h"

namespace casino {
namespace {

/// The pepper cook-off played on a deal of the test's own.
class hot01CastPickemGameTest : public RoundPickemTest<hot01CastPickemGame> {
public:
    hot01CastPickemGameTest()
        : RoundPickemTest("hot01")
    {
    }
    // Reads the amount's own active flag, so a hidden parent does not make an item count as
    // covered.
    bool isCovered(int stage, int index) const { return !item(stage, index)->find("Amount")->isActiveSelf(); }
};

TEST_F(hot01CastPickemGameTest, ACreditAsLargeAsTheRoundsLargestIsItsStarAndLeadsOnWhereABrokenHeartEnds)
{
    // In the first round 100 is below the largest value, 300, so play stays there; picking the 300
    // leads on. The 0 in the second round ends the bonus at 100 + 300 = 400.
    deal({{{R"({"credits": 100})", R"({"credits": 300})"}, {R"({"credits": 0})", R"({"credits": 200})"}},
        {{R"({"credits": 0})"}, {R"({"credits": 500})", R"({"credits": 40})"}}});
    EXPECT_EQ(game->titleLabels[0]->text(), "FIND THE GHOST PEPPER!");
    EXPECT_EQ(game->jackpotLabel->text(), CreditsEconomy::convertCredits(atBet(300)));
    pick(0, 0);
    EXPECT_EQ(game->currentStage, 0);
    // A pick of credits turns over to show them, and keeps them through the later picks.
    EXPECT_TRUE(shows(0, 0, "Coins"));
    EXPECT_EQ(amountOn(0, 0), credits(100));
    pick(0, 1);
    ASSERT_EQ(game->currentStage, 1);
    EXPECT_TRUE(shows(0, 1, "Special"));
    EXPECT_TRUE(shows(0, 2, "Ender"));
    EXPECT_TRUE(shows(0, 3, "Coins"));
    EXPECT_TRUE(shows(0, 0, "Coins"));
    EXPECT_EQ(amountOn(0, 0), credits(100));
    EXPECT_EQ(game->jackpotLabel->text(), CreditsEconomy::convertCredits(atBet(500)));
    EXPECT_EQ(game->titleLabels[1]->text(), "FIND THE SWEET BELL PEPPER!");
    pick(1, 4);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_TRUE(shows(1, 4, "Ender"));
    EXPECT_TRUE(shows(1, 0, "Special"));
    EXPECT_EQ(presenter->currentPayout, atBet(400));
}

TEST_F(hot01CastPickemGameTest, AnApronsMultiplierDoublesTheWinOnceWhateverItsValue)
{
    // A round with a single credit entry has that entry as its largest, so each of the first three
    // picks leads on and the win reaches 1000 + 20 + 30 = 1050. The multiplier of 5 then gives
    // 2100, not 5250.
    deal({{{R"({"credits": 1000})"}, {}}, {{R"({"credits": 20})"}, {}}, {{R"({"credits": 30})"}, {}},
        {{R"({"multiplier": 5})"}, {R"({"credits": 0})", R"({"credits": 70})", R"({"multiplier": 1})"}}});
    pick(0, 0);
    pick(1, 0);
    pick(2, 0);
    ASSERT_EQ(game->currentStage, 3);
    EXPECT_FALSE(game->castUI->isActiveSelf());
    EXPECT_TRUE(game->trackUI->isActiveSelf());
    EXPECT_EQ(game->trackWinLabel->text(), CreditsEconomy::convertCredits(atBet(1050)));
    pick(3, 4);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(2100));
    EXPECT_TRUE(shows(3, 4, "Multiplier"));
    // An apron of neither credits nor a multiplier stays covered.
    EXPECT_TRUE(isCovered(3, 0));
    EXPECT_TRUE(shows(3, 1, "Coins"));
    EXPECT_TRUE(shows(3, 2, "Multiplier"));
    screenshot("hot01_aprons.png");
}

TEST_F(hot01CastPickemGameTest, AnApronOfNothingEndsTheBonusWithNoRevealOfItsOwn)
{
    // In the fourth round a 0 adds nothing and turns nothing over, unlike the earlier rounds,
    // where it shows the ender. The win stays at 1050.
    deal({{{R"({"credits": 1000})"}, {}}, {{R"({"credits": 20})"}, {}}, {{R"({"credits": 30})"}, {}},
        {{R"({"credits": 0})"}, {R"({"credits": 70})"}}});
    pick(0, 0);
    pick(1, 0);
    pick(2, 0);
    pick(3, 2);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(1050));
    EXPECT_TRUE(isCovered(3, 2));
    EXPECT_TRUE(shows(3, 0, "Coins"));
}

} // namespace
} // namespace casino
