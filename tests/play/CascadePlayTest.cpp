#include "lobby/data/GameExperience.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/cascade/TumbleSlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

TEST_F(MachinePlayTest, WinnersTumbleAwayAndEveryStepIsPaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    for (int i = 0; i < 15; ++i) {
        server.force("quarry01", "quarry01_tumble");
        tap("Go/Spin");
        waitFor("the wins", [&] { return game->currentlyTumbling || FreeSpinGame::instance(); });
        if (i == 0) {
            screenshot("tumble_won.png");
            waitFor("the refill", [&] { return game->outcome->getTumbleOutcomes().empty(); });
            screenshot("tumble_gaps.png");
            waitFor("the last step", [&] { return !game->currentlyTumbling; });
            screenshot("tumble_refilled.png");
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(MachinePlayTest, FrostHidesTheWinnersReelByReelAndTheRestBounceDown)
{
    enter("glacier01");
    server.force("glacier01", "glacier01_tumble");
    tap("Go/Spin");
    waitFor("the frost over the winners", [] { return isShown("Frost"); });
    seconds(0.3);
    screenshot("tumble_frost.png");
    waitFor("the winners to go", [] { return !isShown("Frost"); });
    screenshot("tumble_bounce.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ThePhantomMarksTheCellsThatDoubleTheCascadesWinsWhileTheGloveShows)
{
    enter("com06");
    bool hasSeenBadge = false;
    for (int round = 0; round < 4 && !hasSeenBadge; ++round) {
        server.force("com06", "com06_freespin");
        tap("Go/Spin");
        // The free spins stand behind the knife thrower's targets.
        waitFor("the portal", [this] { return canTap(find("Buttons/Button0")); }, 30);
        seconds(3);
        tap("Buttons/Button0");
        waitFor(
            "the end of the free spins",
            [&] {
                if (!hasSeenBadge && isShown("Badge")) {
                    hasSeenBadge = true;
                    seconds(0.6);
                    screenshot("tumble_badges.png");
                }
                const Held<FreeSpinGame> game = FreeSpinGame::instance();
                return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
            },
            400);
        waitUntilIdle();
        EXPECT_FALSE(isShown("Badge")) << "the badges go with the free spins";
        expectCreditsAgree();
    }
    EXPECT_TRUE(hasSeenBadge);
}

TEST_F(MachinePlayTest, ACascadeKeepsOneBigWinUpUntilItsLastStepHasPaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    bool sawStepsUnderTheBigWin = false;
    for (int i = 0; i < 6 && !sawStepsUnderTheBigWin; ++i) {
        server.force("quarry01", "big_win");
        tap("Go/Spin");
        waitFor("the big win", [&] { return game->isBigWinShown || (!game->isGameBusy() && !game->isSpinBlocked()); });
        while (game->isBigWinShown && !HasFailure()) {
            if (game->currentlyTumbling && !sawStepsUnderTheBigWin) {
                sawStepsUnderTheBigWin = true;
                seconds(0.5);
                screenshot("tumble_big_win.png");
            }
            EXPECT_EQ(game->sceneObject()->componentsInChildren<BigWinEffect>().count(), 1);
            frames(10);
        }
        waitUntilIdle();
        EXPECT_FALSE(game->bigWinSceneObject);
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawStepsUnderTheBigWin);
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, ACascadeIsPaidInFullUnderSlamStopsAndAutospin)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    for (int i = 0; i < 4; ++i) {
        server.force("quarry01", "quarry01_tumble");
        tap("Go/Spin");
        frames(10 + 25 * i);
        SpinPanel::instance()->clickStop();
        waitUntilIdle();
        EXPECT_FALSE(game->currentlyTumbling);
        expectCreditsAgree();
    }

    const int spinsBefore = GameExperience::totalSpinCount;
    server.force("quarry01", "quarry01_tumble");
    tap("Auto/Auto Spin");
    seconds(1);
    tap("Picker/Auto 10");
    waitUntilIdle();
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, FreeSpinsThatFallInMidCascadeHoldItUntilTheyArePaid)
{
    enter("quarry01");
    const auto game = SlotBaseGame::instance().as<TumbleSlotBaseGame>();
    server.force("quarry01", "quarry01_tumble");
    server.force("quarry01", "quarry01_free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_TRUE(game->currentlyTumbling);
    EXPECT_TRUE(game->outcome->isBonus());
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    tap("Sizer/Collect");
    seconds(1);
    screenshot("tumble_after_bonus.png");
    waitUntilIdle();
    EXPECT_FALSE(game->currentlyTumbling);
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

} // namespace

} // namespace casino
