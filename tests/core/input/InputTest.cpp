/*
 * Covers simulated mouse, touch and key input, and the gestures that TouchInput makes out of raw
 * touches. The simulations are coroutines that hold an input for a while, release it and then
 * clear it, so the tests step frames between their checks. The gesture tests inject raw touches,
 * let a frame pass and call TouchInput::update by hand, then read its static flags.
 */
#include "core/input/Input.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "platform/widgets/UiCamera.h"
#include "tests/support/SceneTest.h"
#include "ui/touch/SwipeArea.h"
#include "ui/touch/TouchInput.h"

namespace casino {
namespace {

struct ClickCounter : Component {
    // Publishes count under the name OnClick, the name by which a click reaches it.
    static void describe(Description<ClickCounter>& type) { type.method("OnClick", &ClickCounter::count); }
    void count() { ++clicks; }

    int clicks = 0;
};
REGISTER_COMPONENT(ClickCounter, Component);

class InputTest : public SceneTest {
public:
    static Shared<RuxoCoroutine> start(Routine routine)
    {
        // The first stretch of the routine runs at once, so a test can check the pressed state
        // straight after this call.
        return RoutineRunner::instance()->StartCoroutine(std::move(routine));
    }

    Ref<Camera> camera = spawn<Camera>();
    Ref<TouchArea> button = spawn<TouchArea>();
};

TEST_F(InputTest, ASimulatedClickIsHeldThenReleasedThenGone)
{
    // With this off the click stays a mouse click. The next test leaves it alone and gets a touch.
    Input::setSimulateMouseWithTouches(false);
    start(Input::simulateMouseClickOn(button, 0.1f, camera));
    // The area lies where it was spawned, and the camera maps that point to 640, 360.
    EXPECT_EQ(Input::mousePosition(), (Vec3{640, 360, 0}));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));

    // The release is passing, so the test stops as soon as it shows. Three frames later nothing is
    // left of it.
    ASSERT_TRUE(runUntil([] { return Input::GetMouseButtonUp(0); }));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    frames(3);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, AClickBecomesATouchWhileTouchesMoveThePointerAndOnlyOneRunsAtATime)
{
    start(Input::simulateMouseClickOn(button, 0.1f, camera));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 1);

    // The running click keeps out a second pointer and a key alike, each refused with its own
    // message.
    start(Input::simulateTouchOn(button, 0.1f, camera));
    start(Input::simultateKeyPress(KeyCode::A, 0.1f));
    EXPECT_EQ(timesLogged("Trying to simulate more than one click at a time."), 1);
    EXPECT_EQ(timesLogged("Trying to simulate more than one key at a time."), 1);
    seconds(0.3);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapsAndSimulatedTouchesReachAButtonUnlessItIsCovered)
{
    camera->sceneObject()->addComponent<UiCamera>();
    const auto counter = button->sceneObject()->addComponent<ClickCounter>();
    tap(button->sceneObject());
    start(Input::simulateTouchOn(button, 0.1f, camera));
    seconds(0.3);
    // One click came from the tap and one from the simulated touch.
    EXPECT_EQ(counter->clicks, 2);

    // The cover spawns in the same place as the button. Once disabled it no longer stands in the
    // way.
    const auto cover = spawn<TouchArea>();
    EXPECT_FALSE(canTap(button->sceneObject()));
    cover->setEnabled(false);
    EXPECT_TRUE(canTap(button->sceneObject()));
}

TEST_F(InputTest, KeysAreSimulatedByName)
{
    expectError("Trying to press a key that doesn't exist nonsense");
    start(Input::simultateKeyPress("nonsense", 0));
    // This starts straight after the unknown name, which must therefore not leave a simulation
    // marked as running.
    start(Input::simultateKeyPress("7", 0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha7));
    EXPECT_TRUE(Input::GetKeyDown("7"));
    EXPECT_FALSE(Input::GetKeyDown("8"));
    frames(5);
    EXPECT_FALSE(Input::GetKeyDown("7"));

    start(Input::simultateKeyPress("escape", 0.1f));
    // Key names are matched without regard to case.
    EXPECT_TRUE(Input::GetKey("ESCAPE"));
    ASSERT_TRUE(runUntil([] { return Input::GetKeyUp("Escape"); }));
    // Once the release has been seen, asking again gives false, even with the name in another
    // case.
    EXPECT_FALSE(Input::GetKeyUp("escape"));
    frames(2);
    EXPECT_FALSE(Input::anyKey());
}

class TouchInputTest : public SceneTest {
public:
    TouchInputTest()
    {
        // The thresholds are static, so they are set anew for every test. The distances below are
        // chosen around 160 and 20.
        TouchInput::SWIPE_THRESHOLD = 160;
        TouchInput::DRAG_DISTANCE_THRESHOLD = 20;
    }

    /// The gestures reported while a finger goes through these x positions and is lifted.
    std::string gesturesOf(const List<float>& path)
    {
        std::string seen;
        RawInput::injectTouchDown({path.front(), 360});
        for (const float x : path) {
            RawInput::injectTouchMove({x, 360});
            // Two steps for each position, because a swipe is reported one update after the move
            // that caused it.
            seen += step() + step();
        }
        // Read before the finger is lifted, since the drag is over one update after the lift.
        seen += TouchInput::isDragging ? "drag " : "";
        RawInput::injectTouchUp({path.back(), 360});
        seen += step();
        return seen + step();
    }

    std::string step()
    {
        // The frame must pass first, so that the injected touch is current when update looks at
        // it.
        frames();
        TouchInput::update();
        return std::string(TouchInput::didSwipeLeft ? "left " : "") + (TouchInput::didSwipeRight ? "right " : "")
            + (TouchInput::didSwipeToGoBack ? "back " : "") + (TouchInput::didTap ? "up" : "");
    }
};

TEST_F(TouchInputTest, DragsAndSwipesBeginJustBeyondTheirThresholds)
{
    // A distance equal to the threshold is not enough: 20 is no drag and 21 is, 160 is no swipe
    // and 161 is. The long moves after 661 add no second swipe. Only the path starting at 100,
    // near the left edge, also goes back.
    EXPECT_EQ(gesturesOf({500, 520}), "up");
    EXPECT_EQ(gesturesOf({500, 521}), "drag up");
    EXPECT_EQ(gesturesOf({500, 660}), "drag up");
    EXPECT_EQ(gesturesOf({500, 661, 900, 100}), "right drag up");
    EXPECT_EQ(gesturesOf({500, 339}), "left drag up");
    EXPECT_EQ(gesturesOf({100, 400}), "right back drag up");
}

TEST_F(TouchInputTest, ASwipeAreaShortensTheSwipeAndKeepsItFromGoingBack)
{
    struct LeftEdge : SwipeArea {
        Rect getScreenRect() override { return {0, 0, 300, 720}; }
    };
    const auto area = spawn<LeftEdge>();
    // The threshold is in the area's own units: 2 of a width of 4 is half of the 300 on screen, so
    // 150. The finger moves 151, which is enough here but falls short of the usual 160 once the
    // area is disabled.
    area->size = {4, 1};
    area->swipeThreshold = 2;
    EXPECT_EQ(gesturesOf({100, 251}), "right drag up");
    area->setEnabled(false);
    EXPECT_EQ(gesturesOf({100, 251}), "drag up");
}

TEST_F(TouchInputTest, AFlickLiftedFarInTheNextFrameDragsTheWholeWayAndSwipesOnce)
{
    RawInput::injectTouchDown({500, 360});
    EXPECT_EQ(step(), "");
    // No move was injected, so the whole distance of 300 and -60 has to come from the lift itself.
    // The swipe follows one update after the "up".
    RawInput::injectTouchUp({800, 300});
    EXPECT_EQ(step(), "up");
    EXPECT_TRUE(TouchInput::isDragging);
    EXPECT_EQ(TouchInput::dragDistanceX(), 300);
    EXPECT_EQ(TouchInput::dragDistanceY(), -60);
    EXPECT_EQ(step() + step(), "right ");
    EXPECT_FALSE(TouchInput::isDragging);
    EXPECT_EQ(TouchInput::swipeArea, nullptr);

    // The last stretch of a slower drag, lifted with the finger, still counts, and its swipe is not reported again.
    RawInput::injectTouchDown({500, 360});
    step();
    RawInput::injectTouchMove({700, 360});
    EXPECT_EQ(step(), "");
    EXPECT_EQ(step(), "right ");
    RawInput::injectTouchUp({900, 360});
    EXPECT_EQ(step(), "up");
    // Measured from where the finger went down, 900 - 500, and not from the last move.
    EXPECT_EQ(TouchInput::dragDistanceX(), 400);

    // A finger put down again at once, in the frame that ends that drag, swipes back.
    RawInput::injectTouchDown({900, 360});
    EXPECT_EQ(step(), "");
    RawInput::injectTouchMove({600, 360});
    EXPECT_EQ(step() + step(), "left ");
    RawInput::injectTouchUp({600, 360});
    EXPECT_EQ(step() + step() + step(), "up");
}

TEST_F(TouchInputTest, TwoFingersNeverSwipe)
{
    RawInput::injectTouchDown({500, 360});
    step();
    RawInput::injectTouchDown({900, 100}, 1);
    // The first finger goes 400, far beyond the swipe threshold. The drag distance still follows
    // it, but the second finger rules out the swipe.
    RawInput::injectTouchMove({900, 360});
    EXPECT_EQ(step() + step() + step(), "");
    EXPECT_EQ(TouchInput::dragDistanceX(), 400);
}

} // namespace
} // namespace casino
