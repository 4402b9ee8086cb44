/*
 * Plays a bonus where one cookie decides the number of picks and a tray of fifteen is then picked
 * from. Credits pay at once, while ingredients are collected and pay a jackpot when the third is
 * picked. After the last pick the leftovers are shown one after another, and a tap cuts their
 * waits short. Picks are spaced by fixed times and not by polling, so a longer animation in the
 * game needs a longer wait here.
 */
#include "games/moon01/moon01Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The cookie bonus on a deal of the test's own: the cookie picked names a board of `picks` picks.
class moon01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("moon01");
    }

    // `winId` and `board` must agree: win 1 names the board of 8 picks, win 2 that of 9 and win 3
    // that of 10. The lists of picks and reveals together fill the fifteen cookies, as 8 + 7, 9 +
    // 6 or 10 + 5.
    void deal(int winId, const std::string& board, const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "cookies",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": "moon01_pickem_8"}, {"id": 2, "credits": 0,
                "bonus_game": "moon01_pickem_9"}, {"id": 3, "credits": 0, "bonus_game": "moon01_pickem_10"}]}]}]})"),
            JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "tray", "cards": [
                {"id": "c100", "credits": 100}, {"id": "c200", "credits": 200},
                {"id": "g", "group_code": "GIRL", "credits": 1000}],
                "groups": [{"group_code": "GIRL", "credits": 1000, "cards_required": 3}]}]})")});
        // Cleared before the screen is created, so that the counts of voices start from nothing
        // for this deal.
        Sounds::instance().clearPlayed();
        dealWheelWithPickemInto<moon01Pickem>(
            "machines/moon01/challenge", "cookies", winId, board, "tray", picks, reveals);
    }

    Ref<SceneObject> countCookie(int index) const
    {
        return screen->find("Screen/Stage/Count/Cookie" + std::to_string(index));
    }
    Ref<SceneObject> cookie(int index) const
    {
        return screen->find("Screen/Stage/Values/Tray/Cookie" + std::to_string(index));
    }
    static std::string text(const Ref<SceneObject>& object)
    {
        return object->find("Amount/Label")->component<Label>()->text();
    }
    std::string label(const std::string& path) const { return screen->find(path)->component<Label>()->text(); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }

    /// Picks the count cookie and waits for the tray.
    void pickCount(int index)
    {
        tap(countCookie(index));
        waitFor("the tray", [&] { return screen->find("Screen/Stage/Values")->isActive(); }, 8);
        seconds(0.2);
    }

    /// Picks a tray cookie and waits until the next may be picked.
    void pick(int index, float wait = 2)
    {
        tap(cookie(index));
        seconds(wait);
    }
};

TEST_F(moon01PickemTest, EightPicksShowNineAndTenOnTheOtherCookiesAndTheIngredientsComeInOrderPayingTheJackpotOnce)
{
    // The ingredients are the second, fourth and seventh picks. They appear as marshmallow, crust
    // and chocolate by the order of finding them, not by cookie, as the same card is dealt each
    // time.
    deal(1, "moon01_pickem_8", R"("c100", "g", "c200", "g", "c100", "c100", "g", "c200")",
        R"("c100", "c200", "c100", "c200", "c100", "c200", "c100")");
    tap(countCookie(1));
    seconds(0.2);
    EXPECT_EQ(text(countCookie(1)), Localize::text("{0}_picks", "8"));
    // The voice's name does not match the count: 8 picks play this one, 9 play SMTenPicks and 10
    // play SMFifteenPicks.
    EXPECT_EQ(timesHeard("SMFivePicks"), 1);
    seconds(1.2);
    EXPECT_EQ(text(countCookie(0)), Localize::text("{0}_picks", "9"));
    EXPECT_EQ(text(countCookie(2)), Localize::text("{0}_picks", "10"));
    waitFor("the tray", [&] { return screen->find("Screen/Stage/Values")->isActive(); }, 8);
    EXPECT_EQ(label("Screen/Stage/Values/Picks/Amount"), "8");
    EXPECT_EQ(label("Screen/Stage/Values/Jackpot/Amount"), CreditsEconomy::convertCredits(scaled(1000)));

    pick(0);
    pick(1, 3);
    EXPECT_TRUE(cookie(1)->find("Marshmallow")->isActive());
    EXPECT_TRUE(screen->find("Screen/Stage/Values/Machine/Marshmallow")->isActive());
    pick(2);
    // The ingredient picked in between does not count towards the credit picks.
    EXPECT_EQ(timesHeard("MFRandomPickVO"), 1) << "the second credit pick";
    pick(3, 3);
    EXPECT_TRUE(cookie(3)->find("Crust")->isActive());
    pick(4);
    pick(5);
    // Four credit picks have been paid by now. The two ingredients have added nothing, although
    // their card carries 1000 credits.
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 200 + 100 + 100));
    EXPECT_EQ(label("Screen/Stage/Values/Picks/Amount"), "2");
    pick(6, 6);
    EXPECT_TRUE(cookie(6)->find("Chocolate")->isActive());
    // The third ingredient adds the jackpot once: 500 + 1000, and not 1000 for each ingredient.
    EXPECT_EQ(presenter->currentPayout, scaled(500) + scaled(1000));
    pick(7, 1.6);
    EXPECT_EQ(label("Screen/Stage/Values/Picks/Amount"), "0");
    screenshot("moon01_tray.png");
    waitFor("the end", [&] { return hasEnded(); }, 5);
    EXPECT_EQ(presenter->currentPayout, scaled(700) + scaled(1000));
    EXPECT_EQ(timesHeard("MFRevealJackpot"), 1);
    EXPECT_EQ(timesHeard("MFMoonpieRain"), 1);
    EXPECT_EQ(text(cookie(8)), CreditsEconomy::convertCredits(scaled(100)));
}

TEST_F(moon01PickemTest, TwoIngredientsPickedLeaveTheChocolateToTheLeftoversAndPayNoJackpot)
{
    // Seven of the nine picks are worth 100, which makes 700. The third ingredient is the second
    // leftover, so it lands on cookie 10 as the chocolate and pays nothing.
    deal(2, "moon01_pickem_9", R"("g", "c100", "c100", "c100", "g", "c100", "c100", "c100", "c100")",
        R"("c200", "g", "c200", "c200", "c200", "c200")");
    pickCount(0);
    EXPECT_EQ(timesHeard("SMTenPicks"), 1);
    // Three seconds for each pick, as two of the nine are ingredients.
    for (int i = 0; i < 9; ++i)
        pick(i, 3);
    waitFor("the end", [&] { return hasEnded(); }, 5);
    EXPECT_TRUE(cookie(10)->find("Chocolate")->isActive()) << "the leftovers carry the ingredients on";
    EXPECT_FALSE(cookie(10)->find("Marshmallow")->isActive());
    EXPECT_EQ(presenter->currentPayout, scaled(700));
    EXPECT_EQ(timesHeard("MFRevealJackpot"), 0);
}

TEST_F(moon01PickemTest, ACountOfTenPlaysTheFifteenPicksVoiceAndATapSkipsTheLeftoverWaitsAndTheirSound)
{
    deal(3, "moon01_pickem_10", R"("c100", "c100", "c100", "c100", "c100", "c100", "c100", "c100", "c100", "c100")",
        R"("c200", "c200", "c200", "c200", "c200")");
    pickCount(2);
    EXPECT_EQ(timesHeard("SMFifteenPicks"), 1);
    for (int i = 0; i < 9; ++i)
        pick(i);
    // The tenth pick is tapped directly and the sounds are counted before it, so that the timing
    // of the leftovers is in the test's hands.
    const int before = timesHeard("reveal_others");
    tap(cookie(9));
    seconds(1.6);
    tapAt(screenPointOf(cookie(0)));
    frames(3);
    seconds(1.2);
    EXPECT_TRUE(hasEnded()) << "the waits of the leftovers end at the tap";
    // Five cookies are left over, so at least three of them turn without a sound. The last one,
    // cookie 14, must still show its amount.
    EXPECT_LE(timesHeard("reveal_others") - before, 2);
    EXPECT_EQ(text(cookie(14)), CreditsEconomy::convertCredits(scaled(200)));
}

} // namespace
} // namespace casino
