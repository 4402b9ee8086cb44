/*
 * Plays the toy shelf on dealt outcomes and checks payouts, box multipliers, reveals and the
 * moment the bonus ends. A test deals picks and reveals that together fill the ten toys, then taps
 * toys from index 0 upwards, because the nth tap takes the nth dealt pick. Credit toys are paid at
 * the open box's multiplier, and a closed toy ends the game. The presenter's payout is compared
 * before the bet multiplier is applied, while the labels on screen are compared after it.
 */
#include "games/grandma01/Grandma01Pickem.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// Grandma's toys on a deal of the test's own: the ten toys hide the picks and then the reveals, in order. They are
/// played at three times the smallest bet, which the presenter pays of what the toys count, so that every figure is
/// read as what it pays.
class Grandma01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("grandma01");
        // Set before a test deals, since the amounts on the labels already include it.
        BonusGameManager::instance()->currentMultiplier = BET_MULTIPLIER;
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "toys",
            "cards": [{"id": "100", "credits": 100}, {"id": "250", "credits": 250}, {"id": "500", "credits": 500}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true,
                "credits": 40}]}]}]})")});
        dealInto<Grandma01Pickem>("machines/grandma01/challenge", "toys", picks, reveals);
        // Gives the first box time to open, as a test may read its label and clip straight after
        // the deal.
        seconds(1.5);
    }

    Ref<SceneObject> toy(int index) const { return screen->find("Screen/Stage/Shelf/Toy" + std::to_string(index)); }
    Ref<ClipPlayer> box() const { return screen->find("Screen/Stage/Box")->component<ClipPlayer>(); }
    std::string boxText() const { return screen->find("Screen/Stage/Box/Label")->component<Label>()->text(); }
    std::string winText() const { return screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static constexpr int64_t BET_MULTIPLIER = 3;
    // What a label reads for an amount of credits: the scaled figure times the bet multiplier of
    // 3. The payout checks use scaled() alone, so the two must not be swapped.
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(scaled(credits) * BET_MULTIPLIER);
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    /// Picks the toy and waits until the next box stands open.
    void pickCredits(int index)
    {
        // Box numbers run one ahead of toy indexes: toy 0 is paid at 1X and brings up 2X, hence
        // index + 2. This holds only while credit toys are picked in order from toy 0.
        const std::string next = std::to_string(index + 2) + "X";
        tap(toy(index)->find("Button"));
        waitFor("the next box", [&] { return boxText() == next; });
        seconds(0.2);
    }
};

// The multiplier keeps growing while the box clips repeat after three, so the fourth box reads 4X
// but plays the clip of box 1. The picks pay 500 x 1, 500 x 2, 250 x 3 and 100 x 4, which is 2650,
// and the closed toy adds a plain 40 for 2690.
TEST_F(Grandma01PickemTest, EachCreditToyIsPaidAtTheBoxsMultiplierAndTheFourthBoxIsTheFirstAgain)
{
    deal(R"("500", "500", "250", "100", "BAD")", R"("100", "BAD", "250", "500", "100")");
    EXPECT_EQ(boxText(), "1X");
    EXPECT_TRUE(box()->isPlaying("grandma01_PTB_ToyBox 1_open_Animation"));

    pickCredits(0);
    EXPECT_EQ(presenter->currentPayout, scaled(500));
    EXPECT_EQ(boxText(), "2X");
    EXPECT_TRUE(box()->isPlaying("grandma01_PTB_ToyBox 2_open_Animation"));
    screenshot("grandma01_second_box.png");

    pickCredits(1);
    EXPECT_EQ(presenter->currentPayout, scaled(500 + 1000));
    pickCredits(2);
    EXPECT_EQ(presenter->currentPayout, scaled(1500 + 750));
    EXPECT_EQ(boxText(), "4X");
    EXPECT_TRUE(box()->isPlaying("grandma01_PTB_ToyBox 1_open_Animation")) << "the fourth box is box 1 again";
    pickCredits(3);
    EXPECT_EQ(presenter->currentPayout, scaled(2250 + 400));
    EXPECT_EQ(winText(), shown(2650));
    const auto leftInPlace = screen->find("Screen/Stage/Shelf/Toy3/Prize/Amount(Clone)");
    // Stops the test here if the copied label is absent, because the next line reads through it.
    ASSERT_TRUE(leftInPlace);
    EXPECT_EQ(leftInPlace->component<Label>()->text(), shown(400)) << "the toy's place shows what it paid";

    // A closed toy pays its own credits, unmultiplied, and the toys left open greyed.
    tap(toy(4)->find("Button"));
    seconds(3);
    EXPECT_TRUE(toy(4)->find("Closed")->isActive());
    EXPECT_EQ(toy(4)->find("End")->component<Label>()->text(), shown(40));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(2650 + 40));
    EXPECT_EQ(boxText(), "5X") << "a closed toy raises nothing";
    // The five reveals go to toys 5 to 9 in order, so toy 5 holds the 100 and toy 6 a closed one.
    // A reveal shows its bare credits, not multiplied by the box.
    EXPECT_EQ(toy(5)->find("Prize/Amount")->component<Label>()->text(), shown(100));
    EXPECT_EQ(toy(5)->find("Prize/Amount")->component<Label>()->color(), Color::grey());
    EXPECT_TRUE(toy(6)->find("Closed")->isActive());
    EXPECT_EQ(toy(6)->find("Button/Tile")->component<Sprite>()->color(), Color::grey());
    screenshot("grandma01_closed_toy.png");
}

TEST_F(Grandma01PickemTest, TheSparklesOfAPickBurstAroundTheToyAndTheBoxNotOverTheWholeScreen)
{
    deal(R"("500", "BAD")", R"("100", "250", "500", "100", "BAD", "250", "500", "100")");
    tap(toy(0)->find("Button"));
    // The reveal's burst, the sparkle that flies to the box, the burst where it lands and the one over the amount.
    const EffectsShown shown = effectsShownUnder({screen->componentInChildren<Grandma01Pickem>()->sceneObject()}, 40);
    // Without enough samples the size check below could pass just because no effect was seen.
    EXPECT_GE(shown.samples, 5) << "the pick shows its sparkles";
    // The limit is an area, a twelfth of the screen: 90,000 on a screen of 1200 by 900.
    EXPECT_LT(shown.widest, Screen::width() * Screen::height() / 12) << "a burst filled the screen";
}

TEST_F(Grandma01PickemTest, AClosedToyFirstPaysItsOwnCreditsAndATapOpensTheRestWithoutTheirSounds)
{
    deal(R"("BAD")", R"("100", "250", "BAD", "500", "100", "BAD", "250", "500", "100")");
    tap(toy(0)->find("Button"));
    // By now the first reveal, on toy 1, has opened, and the tap below is to hurry the ones after
    // it.
    seconds(3.4);
    EXPECT_EQ(toy(1)->find("Prize/Amount")->component<Label>()->text(), shown(100));
    // Counted just before the tap, so that only sounds from then on are compared. One more is
    // allowed for a reveal already under way.
    const int revealSounds = timesHeard(Grandma01Pickem::REVEAL_OTHERS);
    tapAt({Screen::width() / 2.0f, Screen::height() * 0.9f});
    frames(2);
    // Toy 9 takes the last of the nine reveals, so its amount after two frames means the whole
    // shelf has opened.
    EXPECT_EQ(toy(9)->find("Prize/Amount")->component<Label>()->text(), shown(100));
    EXPECT_LE(timesHeard(Grandma01Pickem::REVEAL_OTHERS) - revealSounds, 1) << "the rest open in silence";
    waitFor("the end", [&] { return hasEnded(); }, 3);
    // The prizes revealed add nothing to the payout.
    EXPECT_EQ(presenter->currentPayout, scaled(40));
}

TEST_F(Grandma01PickemTest, TheLastToyThatTheOutcomeLeavesToPickEndsTheGameBeforeTheRestOpen)
{
    // Ten toys and six reveals: the fourth credit toy is the last pick.
    deal(R"("100", "100", "100", "100")", R"("BAD", "250", "500", "100", "BAD", "250")");
    for (int i = 0; i < 3; ++i)
        pickCredits(i);
    // Tapped directly, as what follows this pick is the end of the game and not another box to
    // wait for.
    tap(toy(3)->find("Button"));
    waitFor("the end", [&] { return hasEnded(); });
    // Each pick is worth 100 at a box one higher: 1X, 2X, 3X and 4X make 1000.
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 200 + 300 + 400));
    EXPECT_FALSE(toy(4)->find("Closed")->isActive()) << "the bonus closes before the reveals";
    // The scene goes on playing after the end is reported, and the reveals open in that time.
    seconds(2);
    EXPECT_TRUE(toy(4)->find("Closed")->isActive());
    EXPECT_EQ(toy(9)->find("Prize/Amount")->component<Label>()->text(), shown(250));
}

} // namespace
} // namespace casino
