/*
 * Drives the wow03 wheel through its spin button, once with a forced wheel result and once with a
 * result that leads into free spins. Both tests share one polling loop that taps the button each
 * time it shows and stops when the wheel or its presenter is done. Credits are compared with the
 * server once the machine is idle.
 */
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/WheelPick.h"
#include "games/wow03/WoW03_BonusWheel.h"
#include "games/wow04/Wow04FreeSpins.h"
#include "platform/scene/SceneObject.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The clocktower wheel in the real game: its rounds played by the spin button, to its end or into the free spins.
class ClocktowerWheelPlayTest : public MachineVisitTest {
public:
    static Held<WoW03_BonusWheel> wheel() { return ChallengeGame::instance().as<WoW03_BonusWheel>(); }

    /// Taps the spin button whenever it shows, until the wheel has gone.
    void spinEachRound()
    {
        waitFor("the wheel", [] { return wheel() && wheel()->pick; });
        bool tookAPicture = false;
        waitFor(
            "the end of the wheel",
            [&] {
                const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
                // The wheel counts as over when it is gone, when its presenter is gone or when the
                // presenter's game is no longer active.
                if (!wheel() || !presenter || !presenter->isGameActive)
                    return true;
                if (isShown("Spin Frame/Spin")) {
                    if (!tookAPicture) {
                        screenshotBothShapes("wow03_wheel");
                        tookAPicture = true;
                    }
                    tap("Spin Frame/Spin");
                }
                // A tap does not end the wait, so a later poll can find the button again for the
                // next round. The 120 limits all rounds together.
                return false;
            },
            120);
    }
};

TEST_F(ClocktowerWheelPlayTest, TheWheelIsPlayedRoundByRoundAndPaysAsTheServerPaid)
{
    enter("wow03");
    server.force("wow03", "wow03_wheel");
    tap("Go/Spin");
    spinEachRound();
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(ClocktowerWheelPlayTest, TheSliceThatLeadsOnCarriesItsCreditsIntoTheFreeSpins)
{
    enter("wow03");
    server.force("wow03", "wow_freespin");
    tap("Go/Spin");
    waitFor("the wheel", [] { return wheel() && wheel()->pick; });
    // Read before the first tap, because the wheel may be gone once its rounds are played.
    const int64_t slice = wheel()->pick->wins[wheel()->pick->winIndex]->credits;
    EXPECT_GT(slice, 0);
    spinEachRound();
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance().as<Wow04FreeSpins>()); }, 60);
    const Held<Wow04FreeSpins> spins = FreeSpinGame::instance().as<Wow04FreeSpins>();
    waitFor("the first spin", [&] { return spins->hasFreespinGameStarted; });
    // The free spins' running total opens with the slice at the bet: a slice of 500 at a
    // multiplier of 3 gives 1500.
    EXPECT_EQ(spins->runningPayoutRollupValue, slice * SlotBaseGame::instance()->relativeMultiplier());
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
