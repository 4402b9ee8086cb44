/*
 * Raids places on the com05 map and opens loot sacks, checking the amounts shown, the reveal
 * sounds and the presenter's payout. deal() installs the pay tables first and then starts the game
 * with a fixed order of picks, the contents of the unraided places and the prize at which the
 * sacks stop. A test raids place by place until the third loot or the chains, after which the
 * remaining places are revealed and either the sacks appear or the bonus ends.
 */
#include "games/com05/Com05Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The raid on a deal of the test's own, whose third loot sack leads to sacks stopping on the prize given.
class Com05PickemTest : public MachineChallengeTest {
public:
    Com05PickemTest()
        : MachineChallengeTest("com05")
    {
    }

    // The picks are handed out in the order of the taps, whichever place is tapped, and the
    // reveals fill the unraided places by rising index. sackPrize is the id of a win in
    // "sacks_pt": 1 adds 500 credits, 2 and 3 multiply.
    void deal(const std::string& picks, const std::string& reveals, int sackPrize = 3)
    {
        useTables({R"({"key_name": "pickem", "pay_tables": [{"key_name": "raid",
                "cards": [{"id": "c100", "credits": 100}, {"id": "c200", "credits": 200},
                    {"id": "loot", "group_code": "LOOT", "credits": 50},
                    {"id": "end", "group_code": "END", "credits": 30, "game_over": true}],
                "groups": [{"group_code": "LOOT", "bonus_game": "sacks"}, {"group_code": "END"}]}]})",
            R"({"key_name": "wheel", "pay_tables": [{"key_name": "sacks_pt", "rounds": [{"wins": [
                {"id": 1, "credits": 500}, {"id": 2, "multiplier": 2}, {"id": 3, "multiplier": 3}]}]}]})"});
        game = dealLeadingInto<Com05Pickem>(challengeScene(), "com05_challenge", "raid", picks, reveals,
            wheelStoppingAt("sacks", "sacks_pt", sackPrize));
    }

    Ref<SceneObject> place(int index) const
    {
        return screen->find("Screen/Stage/Raid/Map/Place" + std::to_string(index));
    }
    Ref<SceneObject> sack(int index) const { return screen->find("Screen/Stage/Sacks/Sack" + std::to_string(index)); }
    // Reads the horde's turn about the vertical axis: 180 when it faces a place on its left, 0
    // when it faces right.
    float facing() const
    {
        return screen->find("Screen/Stage/Raid/Map/Horde/Swapper")->transform()->localEulerAngles().y;
    }

    void raid(int index)
    {
        tap(place(index));
        // Lets the game handle the tap first; otherwise the wait could be met by the input state
        // from before it.
        frames(1);
        waitFor("the raid", [&] { return game->inputEnabled || hasEnded(); }, 15);
    }

    Ref<Com05Pickem> game;
};

const char* const ten = R"("c100", "c200", "c100", "c200", "c100", "c200", "c100", "c200", "c100", "c200")";

TEST_F(Com05PickemTest, TheThirdLootSackLeadsToSacksWhoseMultiplierMultipliesTheWholeWinAndTheOthersShowTheRest)
{
    deal(R"("loot", "c100", "loot", "loot")", ten);
    raid(0);
    EXPECT_EQ(facing(), 180) << "the castle lies left of the horde";
    EXPECT_TRUE(screen->find("Screen/Stage/Raid/Loot/Dot0/Loot")->isActive());
    raid(4);
    EXPECT_EQ(facing(), 0);
    EXPECT_EQ(amountOn(place(4)), CreditsEconomy::convertCredits(atBet(100)));
    raid(8);
    // Tapped without raid(), which waits for input or the end, because the third loot is followed
    // by the reveal and the change to the sacks.
    tap(place(12));
    waitFor("the sacks", [&] { return screen->find("Screen/Stage/Sacks")->isActive(); }, 15);
    EXPECT_EQ(timesHeard(Com05Pickem::VO_ACTUAL_GOLD), 1);
    // Three loot cards at 50 and one card at 100 make 250, all of it credited before a sack is
    // opened.
    EXPECT_EQ(presenter->currentPayout, atBet(250));
    EXPECT_EQ(amountOn(place(1)), CreditsEconomy::convertCredits(atBet(100))) << "the unraided places are revealed";

    tap(sack(1));
    seconds(0.2);
    EXPECT_EQ(amountOn(sack(1)), Localize::text("{0}X", CommonText::formatNumber(3)));
    EXPECT_EQ(presenter->currentPayout, atBet(250) * 3) << "the whole win, the raids' credits included";
    waitFor("the other sacks", [&] { return amountOn(sack(2)) != ""; }, 10);
    // The sacks left take the table's other wins in order, the won one passed over, and their 500
    // is shown as it stands, not scaled to the bet like the raid's cards.
    EXPECT_EQ(amountOn(sack(0)), CreditsEconomy::convertCredits(500));
    EXPECT_EQ(amountOn(sack(2)), Localize::text("{0}X", CommonText::formatNumber(2)))
        << "the won 3X shows on no other sack";
    screenshot("com05_sacks.png");
    waitFor("the end", [&] { return hasEnded(); }, 5);
    EXPECT_EQ(presenter->currentPayout, atBet(750));
}

TEST_F(Com05PickemTest, TheChainsEndTheRaidPayingTheirCreditsAndATapLeavesTheRestOfTheRevealOut)
{
    deal(R"("c200", "end")", R"("loot", "c100", "loot", "c200", "c100", "c200", "loot", "c100", "c200", "c100",
        "c200")");
    raid(6);
    tap(place(2));
    waitFor("the first unraided place", [&] { return amountOn(place(0)) != ""; }, 10);
    // Counted after the first reveal has begun and before the tap, so that only sounds from the
    // tap onwards are compared.
    const int before = timesHeard(Com05Pickem::REVEAL_OTHERS);
    tapAt(screenPointOf(place(12)));
    frames(3);
    seconds(2.4);
    EXPECT_TRUE(hasEnded()) << "the tap ends the reveal's waits, ten of which would take 2.5 s";
    EXPECT_LE(timesHeard(Com05Pickem::REVEAL_OTHERS) - before, 2);
    // The chains' own 30 credits are added to the 200 of the first raid.
    EXPECT_EQ(presenter->currentPayout, atBet(230));
    // With places 2 and 6 raided, place 12 is the eleventh one left and takes the last reveal,
    // "c200": a skipped reveal still fills in every value.
    EXPECT_EQ(amountOn(place(12)), CreditsEconomy::convertCredits(atBet(200)));
    EXPECT_FALSE(screen->find("Screen/Stage/Sacks")->isActive());
}

TEST_F(Com05PickemTest, ACreditSackAddsItsCreditsAndItsRevealWaitsAfterATapOnTheRaid)
{
    deal(R"("loot", "loot", "loot")", ten, 1);
    raid(0);
    raid(1);
    tap(place(2));
    waitFor("the first unraided place", [&] { return amountOn(place(3)) != ""; }, 10);
    tapAt(screenPointOf(place(12)));
    waitFor("the sacks", [&] { return screen->find("Screen/Stage/Sacks")->isActive(); }, 15);
    tap(sack(0));
    seconds(2.2);
    // Three loot cards give 150 at the bet, and the sack's 500 is added unscaled.
    EXPECT_EQ(presenter->currentPayout, atBet(150) + 500);
    const int before = timesHeard(Com05Pickem::REVEAL_OTHERS);
    waitFor("the sacks' rollup", [&] { return amountOn(sack(1)) != ""; }, 10);
    seconds(0.5);
    // Had the tap on the raid still counted here, both remaining sacks would have opened together.
    EXPECT_EQ(amountOn(sack(2)), "") << "the second sack still waits its second";
    waitFor("the end", [&] { return hasEnded(); }, 5);
    // Exactly two sounds, one for each sack left, show that neither was silenced by the earlier
    // tap.
    EXPECT_EQ(timesHeard(Com05Pickem::REVEAL_OTHERS) - before, 2);
}

} // namespace
} // namespace casino
