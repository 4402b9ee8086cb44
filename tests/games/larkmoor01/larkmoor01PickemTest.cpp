/*
 * Plays a board of road signs that can lead on to a set of jars, and checks the header's
 * countdown, the payout and the order and timing of the reveals. Signs add their credits as they
 * are picked; the third jar sign opens the jars, where the slice that the wheel outcome stops on
 * is applied to the win. A game-over sign ends the bonus on the board instead. Picks and reveals
 * name cards of the pay table that deal() registers.
 */
#include "games/larkmoor01/larkmoor01Pickem.h"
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

/// The road trip on a deal of the test's own, whose third jar sign leads to jars stopping on the slice given.
class larkmoor01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("larkmoor01");
    }

    void TearDown() override
    {
        // The rate belongs to the economy and not to the screen, so the 10 set by one test would
        // otherwise carry over into the next.
        CreditsEconomy::setMultiplier(1);
        ChallengeTest::TearDown();
    }

    // `jarSlice` is the id of a wheel win, counted from 1: the default of 2 is the slice that
    // multiplies by 3.
    void deal(const std::string& picks, const std::string& reveals, int jarSlice = 2)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "signs",
                "cards": [{"id": "c100", "credits": 100}, {"id": "c2000", "credits": 2000},
                    {"id": "jar", "group_code": "somethinglarkmoor", "credits": 1000},
                    {"id": "city", "group_code": "larkmoor1", "credits": 30, "game_over": true}],
                "groups": [{"group_code": "somethinglarkmoor", "bonus_game": "jars"}, {"group_code": "larkmoor1"}]}]})"),
            JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "jars_pt", "rounds": [{"wins": [
                {"id": 1, "credits": 500}, {"id": 2, "multiplier": 3}, {"id": 3, "multiplier": 2}]}]}]})")});
        // Cleared before the screen is created, so timesHeard() counts the sounds of this deal
        // alone.
        Sounds::instance().clearPlayed();
        game = dealLeadingInto<larkmoor01Pickem>("machines/larkmoor01/challenge", "larkmoor01_pickem", "signs", picks,
            reveals, wheelStoppingAt("jars", "jars_pt", jarSlice));
    }

    Ref<SceneObject> sign(int index) const
    {
        return screen->find("Screen/Stage/Signs/Road/Sign" + std::to_string(index));
    }
    Ref<SceneObject> jar(int index) const { return screen->find("Screen/Stage/Jars/Jar" + std::to_string(index)); }
    static std::string text(const Ref<SceneObject>& object)
    {
        return object->find("Amount/Label")->component<Label>()->text();
    }
    std::string header() const { return screen->find("Screen/Stage/Signs/Header/Text")->component<Label>()->text(); }
    std::string win() const { return screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }

    void pick(const Ref<SceneObject>& object)
    {
        tap(object);
        // Input is still enabled at the moment of the tap. Without these frames the wait below
        // could succeed before the pick has begun.
        frames(2);
        waitFor("the pick", [&] { return game->inputEnabled || hasEnded(); }, 15);
    }

    Ref<larkmoor01Pickem> game;
};

// The leftovers after four picks, laid on signs 4 to 15. Sign 14 gets the eleventh entry, 100
// credits.
const char* const twelve =
    R"("c100", "c2000", "c100", "c2000", "c100", "c100", "c2000", "c100", "c100", "c2000", "c100", "c100")";

TEST_F(larkmoor01PickemTest, ThreeJarSignsCountDownAndAMultiplierJarOfThreeTakesFiveThousandToFifteen)
{
    // Set before the deal, so that amounts on screen are ten times the payout and the two can't be
    // confused.
    CreditsEconomy::setMultiplier(10);
    deal(R"("jar", "c2000", "jar", "jar")", twelve);
    EXPECT_EQ(header(), Localize::text("find_{0}_jars_to_advance", 3));
    pick(sign(0));
    EXPECT_EQ(header(), Localize::text("find_{0}_jars_to_advance", 2));
    EXPECT_EQ(presenter->currentPayout, scaled(1000)) << "a jar sign pays its credits too";
    pick(sign(1));
    pick(sign(2));
    EXPECT_EQ(header(), Localize::text("find_{0}_jars_to_advance", 1));
    tap(sign(3));
    waitFor("the jars", [&] { return screen->find("Screen/Stage/Jars")->isActive(); }, 15);
    EXPECT_EQ(header(), Localize::text("find_{0}_jars_to_advance", 0));
    EXPECT_EQ(text(sign(14)), CreditsEconomy::convertCredits(scaled(100))) << "the unpicked signs show first";
    // Three jar signs of 1000 and one sign of 2000 make 5000.
    EXPECT_EQ(presenter->currentPayout, scaled(5000));
    EXPECT_EQ(win(), CreditsEconomy::convertCredits(scaled(5000), false)) << "plain digits at the economy's rate";
    EXPECT_EQ(win(), std::to_string(scaled(5000) * 10));

    // The won slice goes to whichever jar is picked. The two remaining slices fill the other jars
    // in order, 500 on jar 0 and the multiplier of 2 on jar 1, and neither changes the payout.
    pick(jar(2));
    EXPECT_EQ(text(jar(2)), "3");
    EXPECT_EQ(presenter->currentPayout, scaled(15000));
    waitFor("the other jars", [&] { return text(jar(1)) != ""; }, 5);
    EXPECT_EQ(text(jar(0)), CreditsEconomy::convertCredits(500)) << "the first slice on the first jar left";
    EXPECT_EQ(text(jar(1)), "2") << "the won second slice is left out";
    // Twelve of these sounds belong to the signs left over, so the jars account for two.
    EXPECT_EQ(timesHeard("reveal_others") - 12, 2);
    screenshot("larkmoor01_jars.png");
    waitFor("the end", [&] { return hasEnded(); }, 3);
    EXPECT_EQ(presenter->currentPayout, scaled(15000));
}

TEST_F(larkmoor01PickemTest, TheEndCityPaysItsCreditsAndTheOtherSignsShowTwoSecondsLaterGreyed)
{
    // The picks pay 100 + 30 = 130. The leftovers include three jar signs, which must not open the
    // jars, since just picked ones count.
    deal(R"("c100", "city")", R"("jar", "c2000", "jar", "c100", "c100", "c100", "c100", "jar", "c100", "c100",
        "c100", "c100", "c100")");
    pick(sign(4));
    tap(sign(5));
    waitFor("the city's rollup", [&] { return presenter->currentPayout == scaled(130); }, 10);
    // The checks at 1.9 and 2.2 seconds bracket the two-second pause, timed from the moment the
    // payout is complete.
    seconds(1.9);
    EXPECT_EQ(text(sign(0)), "") << "two seconds pass before the other signs show";
    seconds(0.3);
    EXPECT_EQ(text(sign(0)), CreditsEconomy::convertCredits(scaled(1000)));
    waitFor("the end", [&] { return hasEnded(); }, 6);
    EXPECT_FALSE(screen->find("Screen/Stage/Jars")->isActive());
    EXPECT_FALSE(sign(14)->find("Outline")->isActive());
    EXPECT_EQ(presenter->currentPayout, scaled(130));
}

} // namespace
} // namespace casino
