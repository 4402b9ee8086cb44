/*
 * Plays the wow04 machine through its ticket pick, its wheel spin and the free spins that follow a
 * diamond slice. The outcome is forced before the spin is tapped, and the helpers then wait on the
 * wheel's state before the next tap. The jackpot tests catch a panel while progressiveMoving is
 * set, read its tier and home position during the move, and follow it to the middle and back.
 * Every test ends by letting the machine go idle and comparing the credits.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/data/Data.h"
#include "games/wow04/Wow04BonusWheel.h"
#include "games/wow04/Wow04FreeSpins.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "slots/engine/SlotEngine.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// The double wheel machine: a pick that lights pins on two wheels, and free spins under progressive jackpots.
class DoubleWheelPlayTest : public MachineVisitTest {
public:
    // Empty while no challenge game stands or when it is of another kind, so the waits test it
    // before they ask for its state.
    static Held<Wow04BonusWheel> wheel() { return ChallengeGame::instance().as<Wow04BonusWheel>(); }
    static int timesPlayed(const std::string& key)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), key));
    }

    /// Forces the wheel and picks a ticket.
    void pickATicket(int ticket = 2)
    {
        enter("wow04");
        server.force("wow04", "wow04_wheel");
        tap("Go/Spin");
        waitFor(
            "the double wheel", [] { return wheel() && wheel()->state() == Wow04BonusWheel::bonusStates::GAME_BEGIN; });
        seconds(0.5);
        tap("Choice" + std::to_string(ticket));
    }

    /// Spins the wheel into its free spins, in which diamonds are forced, and waits for the first spin.
    Held<Wow04FreeSpins> spinIntoTheJackpots()
    {
        enter("wow04");
        // Both outcomes are forced before the one tap: the first wins the wheel, the second is for
        // the free spins that the wheel leads to.
        server.force("wow04", "wow_freespin");
        server.force("wow04", "wow04_diamonds");
        tap("Go/Spin");
        waitFor(
            "the double wheel", [] { return wheel() && wheel()->state() == Wow04BonusWheel::bonusStates::GAME_BEGIN; });
        seconds(0.5);
        tap("Choice4");
        waitFor("the spin", [] { return wheel()->state() == Wow04BonusWheel::bonusStates::PICK_MADE_READY_TO_SPIN; });
        EXPECT_TRUE(wheel()->isRightWheelActive()) << "the diamond slice lies on the right wheel";
        tap("Spin Frame/Spin");
        waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance().as<Wow04FreeSpins>()); }, 120);
        const Held<Wow04FreeSpins> spins = FreeSpinGame::instance().as<Wow04FreeSpins>();
        waitFor("the first spin", [&] { return spins->hasFreespinGameStarted; });
        return spins;
    }
};

TEST_F(DoubleWheelPlayTest, AButtonSpinStopsEachLitWheelOnItsSliceAndPaysWhatTheServerPaid)
{
    pickATicket();
    waitFor("the spin", [] { return wheel()->state() == Wow04BonusWheel::bonusStates::PICK_MADE_READY_TO_SPIN; });
    screenshotBothShapes("wow04_double_wheel_ready");
    tap("Spin Frame/Spin");
    // The wheel may be gone by the time the condition is next looked at, so a missing wheel counts
    // as the end too. The test for it comes first, as there is then no state to read.
    waitFor("the end",
        [] { return !wheel() || wheel()->state() == Wow04BonusWheel::bonusStates::WHEEL_FINISHED_SPINNING; });
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(DoubleWheelPlayTest, ADiamondJackpotFliesItsPanelToTheMiddleAtTwiceItsSizeAndIsPaidAsTheServerPaid)
{
    const Held<Wow04FreeSpins> spins = spinIntoTheJackpots();
    // Each panel shows its pool at the bet: 50, 150 and 500 bets of 1,000 at twice the least bet.
    EXPECT_EQ(textOf("Jackpots/Panel0/Amount"), "100,000");
    // Panel 2 holds 500 bets: 500 x 1,000 is 500,000, and twice the least bet makes it 1,000,000.
    EXPECT_EQ(textOf("Jackpots/Panel2/Amount"), "1,000,000");
    // Taken before any jackpot has grown a panel. Which tier will win is not known yet, so panel 0
    // stands for all three, which holds only while they share one scale.
    const Vec3 size = spins->progressiveParents[0]->transform()->localScale();

    waitFor("a jackpot", [&] { return spins->progressiveMoving; }, 120);
    const int tier = spins->jackpotTier();
    ASSERT_GE(tier, 0);
    ASSERT_LT(tier, 3);
    const Ref<SceneObject> panel = spins->progressiveParents[tier];
    // Despite its name this serves as the panel's home position. The middle is the local origin,
    // so the way to it is as long as the home position is far from it.
    const Vec3 home = spins->amountToMoveBy;
    ASSERT_TRUE(spins->_leftFireworkVFX && spins->_rightFireworkVFX && spins->_confettiVFX);
    EXPECT_EQ(spins->_leftFireworkVFX->transform()->parent(), panel->transform());
    EXPECT_EQ(spins->_leftFireworkVFX->transform()->localPosition(), (Vec3{-134, -16, 0}));
    EXPECT_EQ(spins->_rightFireworkVFX->transform()->localPosition(), (Vec3{134, -16, 0}));
    // The extra 0.05 seconds lets the last frame of the move pass before the flag, place and scale
    // are read.
    seconds(Wow04FreeSpins::MOVE_TIME + 0.05);
    EXPECT_FALSE(spins->progressiveMoving);
    EXPECT_NEAR(panel->transform()->localPosition().length(), 0, 0.01f) << "at the middle of the row's parent";
    EXPECT_NEAR(panel->transform()->localScale().x, 2 * size.x, 0.01f);
    screenshotBothShapes("wow04_jackpot");
    waitFor("the panel back", [&] { return (panel->transform()->localPosition() - home).length() < 0.01f; }, 60);
    EXPECT_NEAR(panel->transform()->localScale().x, size.x, 0.01f);
    EXPECT_FALSE(spins->_leftFireworkVFX->isActiveSelf()) << "the fireworks go out when the panel is back";

    // Another jackpot takes the same copies, the fireworks onto its own panel.
    const Ref<SceneObject> confetti = spins->_confettiVFX;
    const Ref<SceneObject> left = spins->_leftFireworkVFX;
    const Ref<SceneObject> right = spins->_rightFireworkVFX;
    // The next tier round the three, so it differs from the one that won: 0 gives 1, and 2 gives
    // 0.
    const int other = (tier + 1) % 3;
    spins->playConfettiAnimation();
    spins->attachAnimations(other);
    // Compares the objects themselves: a second jackpot must move the copies already made, not
    // make new ones.
    EXPECT_EQ(spins->_confettiVFX, confetti);
    EXPECT_EQ(spins->_leftFireworkVFX, left);
    EXPECT_EQ(spins->_rightFireworkVFX, right);
    EXPECT_EQ(left->transform()->parent(), spins->progressiveParents[other]->transform());
    // The test attached these fireworks itself, with no jackpot move behind them, so it also hides
    // them before the game plays on.
    spins->hideFireworkAnimations();
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(DoubleWheelPlayTest, ASpinAskedForWhileTheJackpotPanelMovesStartsOnceWhenItArrivesAndThePanelGoesHome)
{
    const Held<Wow04FreeSpins> spins = spinIntoTheJackpots();
    waitFor("a jackpot", [&] { return spins->progressiveMoving; }, 120);
    const Ref<SceneObject> panel = spins->progressiveParents[spins->jackpotTier()];
    const Vec3 home = spins->amountToMoveBy;
    const int left = spins->numberOfFreespinsRemaining();
    // The player asks twice within the move: the spin waits for the panel to arrive.
    spins->startNextFreespin();
    // Has to stay shorter than MOVE_TIME, or the second request would come after the move and no
    // longer test a repeated one.
    seconds(0.3);
    spins->startNextFreespin();
    EXPECT_EQ(spins->numberOfFreespinsRemaining(), left);
    // The flag stands for a spin that waits on the panel. With 8 spins left, the count must still
    // be 8 before it clears and 7 two frames after; 6 would mean that both requests were kept.
    waitFor("the move's end", [&] { return !spins->quickRemoval; }, 10);
    frames(2);
    EXPECT_EQ(spins->numberOfFreespinsRemaining(), left - 1) << "one spin, once the panel has arrived";
    waitFor("the panel back", [&] { return (panel->transform()->localPosition() - home).length() < 0.01f; }, 10);
    // The wait above looks at the position alone. A whole return time more lets the scale settle
    // as well before it is measured.
    seconds(Wow04FreeSpins::RETURN_TIME);
    EXPECT_NEAR(panel->transform()->localScale().x, spins->originalProgressiveSize.x, 0.01f) << "back to its size";
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
