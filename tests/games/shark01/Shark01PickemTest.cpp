/*
 * Drops bombs until three tornadoes bring on a second stage of three sharks, or until a shark bomb
 * ends the bonus. Every bomb adds its own credits, tornadoes included, and the shark stage then
 * either multiplies that total or adds to it. The fixture deals both stages at once: the bombs
 * from a card table and the sharks from a wheel stopped on a chosen slice. Tests use pick() while
 * the drop goes on, but a plain tap for the bomb that ends it, because they then wait for the next
 * stage or for the end.
 */
#include "games/shark01/Shark01Pickem.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The bomb drop on a deal of the test's own, whose third tornado brings sharks stopping on the slice given.
class Shark01PickemTest : public MachineChallengeTest {
public:
    Shark01PickemTest()
        : MachineChallengeTest("shark01")
    {
    }

    void deal(const std::string& picks, const std::string& reveals, int sharkSlice = 2)
    {
        // The tornado group names "sharks" as its bonus game, which is how the drop leads into the
        // wheel. Of the wheel's slices, the first adds 500 credits and the others multiply by 3
        // and by 2.
        useTables({R"({"key_name": "pickem", "pay_tables": [{"key_name": "bombs",
                "cards": [{"id": "c100", "credits": 100}, {"id": "c2000", "credits": 2000},
                    {"id": "t", "group_code": "tornado", "credits": 1000},
                    {"id": "s30", "group_code": "shark", "credits": 30, "game_over": true}],
                "groups": [{"group_code": "tornado", "bonus_game": "sharks"}, {"group_code": "shark"}]}]})",
            R"({"key_name": "wheel", "pay_tables": [{"key_name": "sharks_pt", "rounds": [{"wins": [
                {"id": 1, "credits": 500}, {"id": 2, "multiplier": 3}, {"id": 3, "multiplier": 2}]}]}]})"});
        game = dealLeadingInto<Shark01Pickem>(challengeScene(), "shark01_pickem", "bombs", picks, reveals,
            wheelStoppingAt("sharks", "sharks_pt", sharkSlice));
    }

    Ref<SceneObject> bomb(int index) const
    {
        return screen->find("Screen/Stage/Bombs/Field/Bomb" + std::to_string(index));
    }
    Ref<SceneObject> shark(int index) const
    {
        return screen->find("Screen/Stage/Sharks/Shark" + std::to_string(index));
    }
    std::string counter() const
    {
        return screen->find("Screen/Stage/Bombs/Counter/Amount")->component<Label>()->text();
    }
    static std::string toFind(int count) { return Localize::text("find_{0}", CommonText::formatNumber(count)); }

    void pick(const Ref<SceneObject>& object)
    {
        tap(object);
        // Gives the tap time to close input; without these frames the wait could pass at once on
        // the value from before the tap.
        frames(2);
        waitFor("the pick", [&] { return game->inputEnabled || hasEnded(); }, 20);
    }

    Ref<Shark01Pickem> game;
};

// What the unpicked bombs hide, in index order. The only tornado is fourth, so after four picks it
// lies on bomb 7.
const char* const nine = R"("c100", "c2000", "c100", "t", "c100", "c100", "c2000", "c100", "c100")";

TEST_F(Shark01PickemTest, ThreeTornadoesBringTheSharksAndAMultiplierOfThreeCutsFiveThousandToFifteen)
{
    deal(R"("t", "c2000", "t", "t")", nine);
    const float wobble[] = {-20, 10, -6, 5, -4};
    // std::equal gets no end for rotationAngles, so that array must hold at least five values.
    EXPECT_TRUE(std::equal(std::begin(wobble), std::end(wobble), std::begin(game->rotationAngles)));
    EXPECT_EQ(counter(), toFind(3));
    pick(bomb(0)->find("Bomb"));
    EXPECT_EQ(counter(), toFind(2));
    EXPECT_EQ(amountOn(bomb(0)), CreditsEconomy::convertCredits(atBet(1000))) << "a tornado shows its credits too";
    pick(bomb(1)->find("Bomb"));
    pick(bomb(2)->find("Bomb"));
    // The counter falls only for tornadoes: 3, 2 after bomb 0, still 2 after the credits on bomb
    // 1, then 1 and 0.
    EXPECT_EQ(counter(), toFind(1));
    tap(bomb(3)->find("Bomb"));
    waitFor("the sharks", [&] { return screen->find("Screen/Stage/Sharks")->isActive(); }, 20);
    EXPECT_EQ(counter(), toFind(0));
    EXPECT_TRUE(bomb(7)->find("Tornado")->isActiveSelf()) << "an unpicked tornado shows";
    // 1,000 + 2,000 + 1,000 + 1,000, the three tornadoes and one credit bomb.
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(),
        CreditsEconomy::convertCredits(atBet(5000)));
    // The sharks are shown before they can be picked, so the tap waits for input to open.
    waitFor("the sharks' landing", [&] { return game->inputEnabled; }, 3);

    tap(shark(1)->find("Body"));
    // Half a second in, the chainsaw is at work and the payout is unchanged. It is gone by 1.1 s,
    // when the 3X has turned 5,000 into 15,000.
    seconds(0.5);
    EXPECT_TRUE(screen->find("Screen/Stage/Sharks/Chainsaw")->isActive());
    EXPECT_EQ(presenter->currentPayout, atBet(5000));
    seconds(0.6);
    EXPECT_FALSE(screen->find("Screen/Stage/Sharks/Chainsaw")->isActive());
    EXPECT_EQ(presenter->currentPayout, atBet(15000));
    EXPECT_EQ(amountOn(shark(1)), Localize::text("{0}X", CommonText::formatNumber(3)));
    waitFor("the other sharks", [&] { return amountOn(shark(2)) != ""; }, 10);
    // The unpicked sharks show slices 1 and 3 in order, and the slice's 500 appears without the
    // bet's scaling.
    EXPECT_EQ(amountOn(shark(0)), CreditsEconomy::convertCredits(500));
    EXPECT_EQ(amountOn(shark(2)), Localize::text("{0}X", CommonText::formatNumber(2)));
    screenshot("shark01_sharks.png");
    waitFor("the end", [&] { return hasEnded(); }, 3);
    EXPECT_EQ(presenter->currentPayout, atBet(15000));
}

TEST_F(Shark01PickemTest, ASharkBombAfterTwoTornadoesEndsTheDropWithoutTheSharksPayingItsCredits)
{
    // Two tornadoes and the shark bomb pay 1,000 + 1,000 + 30 = 2,030. The tornado among the
    // reveals is only shown and does not count as the third.
    deal(R"("t", "t", "s30")", R"("c100", "t", "c100", "c100", "c100", "c100", "c2000", "c100", "c100")");
    pick(bomb(0)->find("Bomb"));
    pick(bomb(1)->find("Bomb"));
    tap(bomb(2)->find("Bomb"));
    waitFor("the end", [&] { return hasEnded(); }, 20);
    EXPECT_FALSE(screen->find("Screen/Stage/Sharks")->isActive());
    EXPECT_TRUE(bomb(2)->find("Shark")->isActive());
    EXPECT_EQ(presenter->currentPayout, atBet(2030));
    EXPECT_EQ(timesHeard(Shark01Pickem::SUMMARY_SCREEN_VO), 1);
}

TEST_F(Shark01PickemTest, WithTheFirstSliceWonTheOtherSharksShowTheSecondAndThirdAddingNothing)
{
    // The drop pays 3,000 at the bet and slice 1 adds a plain 500. The multipliers on the other
    // two sharks must leave that sum alone.
    deal(R"("t", "t", "t")", nine, 1);
    pick(bomb(0)->find("Bomb"));
    pick(bomb(1)->find("Bomb"));
    tap(bomb(2)->find("Bomb"));
    waitFor("the sharks", [&] { return screen->find("Screen/Stage/Sharks")->isActive(); }, 20);
    waitFor("the sharks' landing", [&] { return game->inputEnabled; }, 3);
    tap(shark(0)->find("Body"));
    waitFor("the end", [&] { return hasEnded(); }, 10);
    EXPECT_EQ(amountOn(shark(0)), CreditsEconomy::convertCredits(500));
    EXPECT_EQ(amountOn(shark(1)), Localize::text("{0}X", CommonText::formatNumber(3)));
    EXPECT_EQ(amountOn(shark(2)), Localize::text("{0}X", CommonText::formatNumber(2)));
    EXPECT_EQ(presenter->currentPayout, atBet(3000) + 500);
}

} // namespace
} // namespace casino
