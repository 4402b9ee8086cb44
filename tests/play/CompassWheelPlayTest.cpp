/*
 * Checks where the wow02 wheel comes to rest and what its slice pays. The first test compares the
 * resting angle planned for the winning index with the angle the wheel really stops at. The second
 * follows a slice's credits into the free spins' running total. One tap spins the wheel in either
 * test, so no loop over rounds is needed.
 */
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/WheelPick.h"
#include "games/wow02/WoW02_BonusWheel.h"
#include "games/wow04/Wow04FreeSpins.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <cmath>

namespace casino {
namespace {

/// The compass wheel: one spin of ten slices, and a slice that pays and leads into the jackpot free spins.
class CompassWheelPlayTest : public MachineVisitTest {
public:
    static Held<WoW02_BonusWheel> wheel() { return ChallengeGame::instance().as<WoW02_BonusWheel>(); }
    // fmod keeps the sign of its first argument, so 720 is added to bring angles down to -720 into
    // 0 to 360: -36 becomes 684, then 324.
    float wheelAngle() const { return std::fmod(find("Wheel")->transform()->localEulerAngles().z + 720, 360.0f); }
};

TEST_F(CompassWheelPlayTest, TheStopRestsUnderThePointerAndAPlainEndPaysTheSlice)
{
    enter("wow02");
    server.force("wow02", "wow02_wheel");
    tap("Go/Spin");
    waitFor("the wheel", [] { return wheel() && wheel()->pick; });
    frames(2);
    EXPECT_TRUE(isShown("Spin Frame/Spin"));
    screenshotBothShapes("wow02_wheel");
    const int index = wheel()->pick->winIndex;
    // Ten slices share the circle at 36 degrees each, so index 3 rests at 108.
    EXPECT_FLOAT_EQ(wheel()->restingAngle, 36.f * index);
    tap("Spin Frame/Spin");
    frames(1);
    EXPECT_FALSE(isShown("Spin Frame/Spin")) << "the button hides itself";
    // The won slice lights up once the wheel rests.
    waitFor("the stop", [] { return isShown("Highlight(Clone)"); }, 30);
    EXPECT_NEAR(wheelAngle(), std::fmod(36.f * index, 360.f), 0.01f);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(CompassWheelPlayTest, TheSliceThatLeadsOnCarriesItsCreditsIntoTheFreeSpins)
{
    enter("wow02");
    server.force("wow02", "wow_freespin");
    tap("Go/Spin");
    waitFor("the wheel", [] { return wheel() && wheel()->pick; });
    frames(2);
    // The credits are taken from the pick while the wheel is still there, before the tap that
    // leads on to the free spins.
    const int64_t slice = wheel()->pick->credits;
    EXPECT_GT(slice, 0);
    tap("Spin Frame/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance().as<Wow04FreeSpins>()); }, 60);
    const Held<Wow04FreeSpins> spins = FreeSpinGame::instance().as<Wow04FreeSpins>();
    // The total is compared only after the free spins have started, not as soon as their object
    // exists.
    waitFor("the first spin", [&] { return spins->hasFreespinGameStarted; });
    EXPECT_EQ(spins->runningPayoutRollupValue, slice * SlotBaseGame::instance()->relativeMultiplier());
    screenshotBothShapes("wow02_free_spins");
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
