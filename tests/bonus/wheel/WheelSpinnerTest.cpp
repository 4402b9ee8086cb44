/*
 * Drives the wheel's motion classes frame by frame and checks where they come to rest, how they
 * move on the way and how often their callbacks fire. Spinners are stepped by hand through
 * updateWheel until they report IDLE, while swipeable wheels are armed once and then react to
 * simulated drags. Both report through the same two counters, so a test that runs several spins
 * must reset them or expect the running total.
 */
#include "bonus/wheel/WheelSpinner.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/SwipeableWheel3d.h"
#include "bonus/wheel/WheelSpinner3d.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/UiRoot.h"
#include "tests/support/UiTest.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

#include <cmath>

namespace casino {

namespace {

/// Stands in for the main script.
class FingerTracker : public Component {
    void update() override { TouchInput::update(); }
};

class WheelSpinnerTest : public UiTest {
public:
    WheelSpinnerTest()
    {
        WidgetExt::uiRoot = uiRoot->component<UiRoot>();
        TouchInput::init();
        spawn<FingerTracker>();
    }

    // The difference is taken as an angle, so a target beyond a full turn compares by where it
    // points: 378 matches a wheel resting at 18.
    float degreesFrom(float target) const { return std::abs(deltaAngle(wheel->transform()->eulerAngles().z, target)); }
    // A drum shows its turn by sliding its texture, one whole width to a turn: an offset of 0.25
    // reads as 90 degrees.
    float drumDegrees() const { return wheel->component<Renderer>()->material()->mainTextureOffset.x * 360; }

    // A failed assertion here leaves only this helper, and the calling test runs on.
    void runToStop(const Shared<WheelMotion>& spinner)
    {
        ASSERT_TRUE(runUntil([&] {
            spinner->updateWheel();
            return spinner->state() == WheelMotion::State::IDLE;
        }));
    }

    Ref<SwipeableWheel> armSwipe(float degrees)
    {
        frames();
        const auto swipe = wheel->addComponent<SwipeableWheel>();
        swipe->init(wheel, degrees, countStart, countStop, wheel->find("Face")->transform(), nullptr, true, false);
        return swipe;
    }

    Ref<SceneObject> wheel = spawnUi(
        R"({"components": {"MeshRenderer": {"size": [400, 400]}}, "children": {"Face": {"scale": [400, 400]}}})");
    int starts = 0;
    int stops = 0;
    Delegate<void()> countStart = [this] { ++starts; };
    Delegate<void()> countStop = [this] { ++stops; };
};

TEST_F(WheelSpinnerTest, RestsOnItsAngleWhateverTheFrameRate)
{
    const struct {
        float target;
        bool ccw;
        float deceleration;
        double frame;
    } spins[] = {{108, false, -80, 1.0 / 60}, {0, true, -80, 0.1}, {378, false, -320, 0.007}, {351, true, 0, 0.25}};

    for (const auto& spin : spins) {
        frameSeconds = spin.frame;
        stops = 0;
        // The spinner takes a counterclockwise angle in its own sense, so a rest at 351 is asked
        // for as 360 - 351 = 9.
        runToStop(makeShared<WheelSpinner>(
            wheel, spin.ccw ? 360 - spin.target : spin.target, countStop, spin.ccw, spin.deceleration));
        EXPECT_LT(degreesFrom(spin.target), 0.1f) << spin.target;
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(WheelSpinnerTest, NeverJumpsBack)
{
    for (const float target : {0.f, 200.f, 378.f}) {
        const auto spinner = makeShared<WheelSpinner>(wheel, target, countStop);
        for (float last = spinner->RotationAngle(); spinner->state() != WheelMotion::State::IDLE; frames()) {
            spinner->updateWheel();
            // The exchange hands back the previous frame's angle while storing the current one for
            // the next pass.
            ASSERT_GE(spinner->RotationAngle(), std::exchange(last, spinner->RotationAngle()));
        }
    }
}

TEST_F(WheelSpinnerTest, ASwipeEitherWayEndsOnTheSameSlice)
{
    const Ref<SwipeableWheel> swipe = armSwipe(108);
    for (const int sense : {1, -1}) {
        starts = stops = 0;
        // The one component serves both passes, so its result and callbacks are given again before
        // the second swipe.
        swipe->resetSpinResultInfo(wheel, 108, countStart, countStop);
        drag(onScreen(120.f * sense, 100), onScreen(-120.f * sense, 100), 6);
        ASSERT_TRUE(runUntil([this] { return stops > 0; }));
        EXPECT_EQ(swipe->direction, sense);
        EXPECT_EQ(starts, 1);
        EXPECT_LT(degreesFrom(108), 0.1f);
    }
}

TEST_F(WheelSpinnerTest, ASlowDragOrOneFromTheCornerStartsNothing)
{
    armSwipe(108);
    drag(onScreen(190, 190), onScreen(-190, 190), 6);
    seconds(1);
    EXPECT_EQ(degreesFrom(0), 0);

    // The path is the one that spins the wheel in the swipe test, but over 60 steps instead of 6:
    // the wheel follows the finger, yet no spin starts.
    drag(onScreen(120, 100), onScreen(-120, 100), 60);
    seconds(5);
    EXPECT_GT(degreesFrom(0), 1);
    EXPECT_EQ(starts, 0);
}

TEST_F(WheelSpinnerTest, ADrumRestsOnItsAngleBySpinnerAndBySwipe)
{
    runToStop(makeShared<WheelSpinner3d>(wheel, 90.f, countStop));
    EXPECT_NEAR(drumDegrees(), 90, 0.1);

    wheel->addComponent<SwipeableWheel3d>()->init(wheel, 200, countStart, countStop);
    drag(onScreen(150, 0), onScreen(-150, 0), 6);
    // The spinner's own stop was the first count, so the swipe's makes two.
    ASSERT_TRUE(runUntil([this] { return stops == 2; }));
    EXPECT_NEAR(drumDegrees(), 200, 0.1);
}

} // namespace

} // namespace casino
