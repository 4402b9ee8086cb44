/*
 * Plays a bonus in two stages, a platter that decides the number of picks and then the pies
 * themselves, and checks amounts, faces, sounds and payout. The pay tables and the outcome are
 * dealt first, a platter is tapped, and the pies are tapped once their stage is active. Fixed
 * waits let one throw finish before the next tap, so the tests depend on how long the animations
 * last.
 */
#include "games/nitwicks01/nitwicks01PiePickemGame.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineChallengeTest.h"

#include <algorithm>
#include <set>

namespace casino {
namespace {

/// The pie bonus on a deal of the test's own: the platter's slice names a board of eight pies.
class nitwicks01PiePickemGameTest : public MachineChallengeTest {
public:
    nitwicks01PiePickemGameTest()
        : MachineChallengeTest("nitwicks01")
    {
    }

    // Win 1 of the wheel leads to pies_8, so the board gives eight picks whichever platter is
    // tapped. Eight picks and seven reveals together fill the fifteen pies. The card g belongs to
    // a group that pays its 1000 once three of its cards are found.
    void deal(const std::string& picks, const std::string& reveals)
    {
        useTables({R"({"key_name": "wheel", "pay_tables": [{"key_name": "platters",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": "pies_8"}, {"id": 2, "credits": 0,
                "bonus_game": "pies_9"}, {"id": 3, "credits": 0, "bonus_game": "pies_10"}]}]}]})",
            R"({"key_name": "pickem", "pay_tables": [{"key_name": "pies", "cards": [
                {"id": "c100", "credits": 100}, {"id": "c200", "credits": 200},
                {"id": "g", "group_code": "GIRL", "credits": 1000}],
                "groups": [{"group_code": "GIRL", "credits": 1000, "cards_required": 3}]}]})"});
        dealWheelWithPickemInto<nitwicks01PiePickemGame>(
            challengeScene(), "platters", 1, "pies_8", "pies", picks, reveals);
    }

    Ref<SceneObject> platter(int index) const
    {
        return screen->find("Screen/Stage/Platters/Platter" + std::to_string(index));
    }
    Ref<SceneObject> pie(int index) const
    {
        return screen->find("Screen/Stage/Pies/Table/Pie" + std::to_string(index));
    }
    std::string picksLeft() const { return screen->find("Screen/Stage/Pies/Picks/Amount")->component<Label>()->text(); }
    // Counts the faces on picked and unpicked pies alike, so a test has to know from its deal
    // where the inventors lie.
    int facesShown() const
    {
        int shown = 0;
        for (int i = 0; i < 15; ++i) {
            for (const char* face : {"Grobb", "Sprock", "Mazzle"})
                shown += pie(i)->find(face)->isActive() ? 1 : 0;
        }
        return shown;
    }

    void pickPlatter(int index)
    {
        tap(platter(index));
        waitFor("the pies", [&] { return screen->find("Screen/Stage/Pies")->isActive(); }, 8);
        seconds(0.2);
    }
};

TEST_F(nitwicks01PiePickemGameTest, TheOtherPlattersShowTheCountsNotWonAndTheThirdInventorAloneWinsTheJackpot)
{
    deal(R"("g", "c100", "g", "c200", "c100", "g", "c100", "c100")",
        R"("c200", "c100", "c200", "c100", "c200", "c100", "c200")");
    tap(platter(1));
    seconds(0.2);
    EXPECT_EQ(amountOn(platter(1)), "8");
    seconds(3.5);
    // Which of the two platters shows 9 and which shows 10 is left open, hence the comparison as
    // sets.
    EXPECT_EQ((std::set<std::string>{amountOn(platter(0)), amountOn(platter(2))}), (std::set<std::string>{"9", "10"}));
    waitFor("the pies", [&] { return screen->find("Screen/Stage/Pies")->isActive(); }, 8);
    frames(2);
    EXPECT_EQ(picksLeft(), "8");
    EXPECT_EQ(screen->find("Screen/Stage/Pies/Jackpot/Amount")->component<Label>()->text(),
        CreditsEconomy::convertCredits(atBet(1000)));

    tap(pie(0));
    // An inventor's throw is given 5.5 seconds and a credit pie 3, while the third inventor gets 8
    // because the jackpot follows it.
    seconds(5.5);
    EXPECT_EQ(picksLeft(), "7");
    EXPECT_EQ(timesHeard("PiePickWhoosh"), 1);
    EXPECT_EQ(presenter->currentPayout, 0) << "the first inventor pays nothing";
    tap(pie(1));
    seconds(3);
    tap(pie(2));
    seconds(5.5);
    tap(pie(3));
    seconds(3);
    tap(pie(4));
    seconds(3);
    // Pies 1, 3 and 4 have paid 100 + 200 + 100; the two inventors found so far add nothing.
    EXPECT_EQ(presenter->currentPayout, atBet(400));
    tap(pie(5));
    seconds(8);
    EXPECT_EQ(facesShown(), 3);
    EXPECT_EQ(timesHeard("PieCharacterJackpot"), 1);
    EXPECT_EQ(presenter->currentPayout, atBet(400) + atBet(1000));
    tap(pie(6));
    seconds(3);
    tap(pie(7));
    seconds(3);
    EXPECT_EQ(picksLeft(), "0");
    screenshot("nitwicks01_pies.png");
    waitFor("the end", [&] { return hasEnded(); }, 12);
    // The last two pies add 100 each to the 400, and the jackpot's 1000 is counted once.
    EXPECT_EQ(presenter->currentPayout, atBet(600) + atBet(1000));
    // Pies 8 to 14 were not picked, so pie 14 takes the seventh reveal, c200.
    EXPECT_EQ(amountOn(pie(14)), CreditsEconomy::convertCredits(atBet(200)));
    EXPECT_EQ(timesHeard("PieCharacterJackpot"), 1);
}

TEST_F(nitwicks01PiePickemGameTest, CreditPiesOnlyThrowNothingAndATapSkipsTheUnthrownPiesAndTheirSound)
{
    deal(R"("c100", "c100", "c100", "c100", "c100", "c100", "c100", "c100")",
        R"("g", "c200", "g", "c200", "g", "c200", "c200")");
    pickPlatter(0);
    for (int i = 0; i < 7; ++i) {
        tap(pie(i));
        seconds(3);
    }
    const int before = timesHeard("reveal_not_chosen");
    tap(pie(7));
    seconds(3.2);
    // Pie 0 is already thrown and no picks are left, so this tap cannot choose a pie and only cuts
    // the waits short.
    tapAt(screenPointOf(pie(0)));
    frames(3);
    seconds(1.2);
    EXPECT_TRUE(hasEnded()) << "the waits between the unthrown pies end at the tap";
    // The tap may come after one or two reveals have sounded; without the skip there could be up
    // to seven.
    EXPECT_LE(timesHeard("reveal_not_chosen") - before, 2);
    EXPECT_EQ(timesHeard("PiePickWhoosh"), 0);
    EXPECT_EQ(presenter->currentPayout, atBet(800));
    // The three g entries are the first, third and fifth reveals, which fall on pies 8, 10 and 12.
    EXPECT_EQ(facesShown(), 3) << "the inventors under the unthrown pies show grey";
}

} // namespace
} // namespace casino
