/*
 * Picks coins that raise slices or pointers, then spins the wheel by button or by swipe and checks
 * what the pointers pay. The coins take no taps while a boost is stepping through its slices, so
 * the tests wait out that time between picks. The spin is offered after a spin-now coin or once
 * the dealt order has run out. The payout adds up the slices under the active pointers, each with
 * its raises and its pointer's multiplier.
 */
#include "games/lls01/LLSChallengeWheel.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelPointer.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Sprite.h"
#include "tests/games/ted01/MegaWheelTest.h"

#include <cmath>

namespace casino {
namespace {

class LLSChallengeWheelTest : public MegaWheelTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("lls01");
    }

    void deal(const std::string& picks, const std::string& reveals, int stop)
    {
        game = dealMegaWheel<LLSChallengeWheel>("machines/lls01/coin_wheel", picks, reveals, stop);
        frames(2);
    }
    Ref<SceneObject> wheel() const { return stage()->find("Wheel Mount/Wheel"); }
    float wheelAngle() const { return std::fmod(wheel()->transform()->localEulerAngles().z + 720, 360.0f); }
    std::string bottomText() const { return stage()->find("Bottom Text")->component<Label>()->text(); }
    void waitForTheSpinButton()
    {
        waitFor("the spin button", [&] { return stage()->find("Spin")->isActive(); }, 20);
    }
    void waitForTheWin(int64_t payout)
    {
        // The payout is compared as soon as it leaves zero, so it has to arrive in one step and
        // not count up.
        waitFor("the win", [&] { return presenter->currentPayout > 0; }, 40);
        EXPECT_EQ(presenter->currentPayout, payout);
        // Compares two angles across the wrap at 360. With the wheel at 359.98 and the stop at
        // 0.01 the plain difference is 359.97, but adding 360.5 and wrapping gives 0.47, within
        // 0.05 of 0.5.
        EXPECT_NEAR(std::fmod(wheelAngle() - game->stopAngle() + 360.5f, 360.0f), 0.5f, 0.05f);
        waitFor("the end", [&] { return hasEnded(); }, 20);
    }

    Ref<LLSChallengeWheel> game;
};

TEST_F(LLSChallengeWheelTest, ABlueBoostRaisesItsThreeSlicesAndTheMiddlePointerPickedTwicePaysThreeTimes)
{
    // Coin 4 doubles slices 3, 7 and 11, and coin 7 raises the middle pointer, twice here, to 3x.
    // A stop of 2 puts the left pointer at slice 2 and the middle one at slice 3, and the left one
    // is not active, so the win is 3 * 2 * worth(3).
    deal("4, 7, 7, 9", "1, 5, 6, 8", 2);
    EXPECT_EQ(bottomText(), "Pick a coin");
    pick();
    // The coins come back 0.4 s for each of the three slices and once more.
    seconds(1.5f);
    // Four steps of 0.4 make 1.6 seconds, which lies between the checks at 1.5 and 1.65.
    EXPECT_FALSE(buttonsTakeTaps());
    seconds(0.15f);
    EXPECT_TRUE(buttonsTakeTaps());
    for (const int slice : {3, 7, 11})
        EXPECT_EQ(sliceText(slice), shown(2 * worth(slice))) << slice;
    EXPECT_EQ(sliceText(4), shown(worth(4)));
    for (int i = 0; i < 2; ++i) {
        pick();
        seconds(1.7f);
    }
    EXPECT_EQ(stage()->find("Wheel Mount/Multiplier")->component<Label>()->text(), "3x");
    EXPECT_EQ(game->pointer(2)->multiplier, 3);
    pick();
    waitForTheSpinButton();
    EXPECT_FALSE(stage()->find("Buttons")->isActive());
    EXPECT_EQ(stage()->find("Reveals/Reveal4/Icon")->component<Sprite>()->spriteName(), "pick_white_m");
    EXPECT_EQ(bottomText(), "Tap SPIN or swipe the wheel");
    screenshot("lls01_coin_wheel_ready.png");
    tap(stage()->find("Spin/SpinButton"));
    EXPECT_FALSE(wheel()->component<SwipeableWheel>()) << "a button spin leaves no swipe";
    waitForTheWin(3 * 2 * worth(3));
}

TEST_F(LLSChallengeWheelTest, AnAllSliceBoostGivesTheCoinsBackAfterTwelveStepsAndASwipeSpinsOnce)
{
    deal("5, 6, 9", "1, 2, 3, 4, 8", 11);
    pick();
    // Twelve slices and one more step take 13 * 0.4 = 5.2 seconds; the checks fall at 4.9 and 5.3.
    seconds(0.4f * 13 - 0.3f);
    EXPECT_FALSE(buttonsTakeTaps());
    seconds(0.4f);
    EXPECT_TRUE(buttonsTakeTaps());
    EXPECT_EQ(sliceText(5), shown(2 * worth(5)));
    pick();
    seconds(1.7f);
    EXPECT_TRUE(game->pointer(1)->active);
    pick();
    waitForTheSpinButton();
    const Vec2 centre = screenPointOf(wheel());
    drag({centre.x + 120, centre.y + 150}, {centre.x - 120, centre.y + 150}, 6);
    // Slice 11 under the left pointer and 11 + 1 wraps to slice 0 under the middle one, both raised once.
    waitForTheWin(2 * worth(11) + 2 * worth(0));
}

TEST_F(LLSChallengeWheelTest, AnOrderWithoutASpinNowCoinOffersTheSpinOnceItRunsOut)
{
    // Two coins are dealt but three picks are made, and the third finds the order empty and brings
    // the spin. With a stop of 0 the middle pointer rests on slice 1, raised once.
    deal("2, 3", "", 0);
    pick();
    seconds(1.7f);
    pick();
    seconds(1.7f);
    pick();
    waitForTheSpinButton();
    tap(stage()->find("Spin/SpinButton"));
    waitForTheWin(2 * worth(1));
}

} // namespace
} // namespace casino
