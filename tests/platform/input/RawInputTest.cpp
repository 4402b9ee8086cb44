/*
 * Checks how touches, keys and text injected between frames are dealt out to the frames that
 * follow, and which touch area a point hits. Input waits in order, and a press and its release
 * never fall in one frame, so that code looking once a frame sees both. The tests therefore inject
 * everything first, then run frames singly and read the state that each one leaves.
 */
#include "platform/input/RawInput.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "tests/support/SceneTest.h"

#include <functional>

namespace casino {
namespace {

using RawInputTest = SceneTest;

TEST_F(RawInputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease)
{
    RawInput::injectTouchDown({10, 20});
    RawInput::injectTouchUp({15, 20});
    frames();
    EXPECT_TRUE(RawInput::mouseButtonDown(0));
    EXPECT_EQ(RawInput::touches()[0].phase, TouchPhase::Began);
    // The release at x 15 is already waiting, but the pointer stays where the press was until its
    // own frame.
    EXPECT_EQ(RawInput::mousePosition(), (Vec2{10, 20}));

    frames();
    EXPECT_TRUE(RawInput::mouseButtonUp(0));
    EXPECT_EQ(RawInput::touches()[0].phase, TouchPhase::Ended);
    // Movement since the frame before: 15 - 10 = 5 across.
    EXPECT_EQ(RawInput::touches()[0].deltaPosition, (Vec2{5, 0}));

    frames();
    // An ended touch is still counted in the frame that reports its end, and is gone in the next.
    EXPECT_EQ(RawInput::touchCount(), 0);
    EXPECT_FALSE(RawInput::mouseButtonUp(0));
}

TEST_F(RawInputTest, AWordTypedBetweenTwoFramesIsTypedWholeInTheNextWhileItsKeysKeepTheirOrder)
{
    typeOnKeyboard("hello");
    frames();
    EXPECT_EQ(RawInput::typedText(), "hello");
    EXPECT_TRUE(RawInput::keyDown(KeyCode::H));
    // The text is complete, but the keys have only come as far as H.
    EXPECT_FALSE(RawInput::key(KeyCode::E));

    // A press and its release still never share a frame.
    frames();
    EXPECT_TRUE(RawInput::keyUp(KeyCode::H));
    EXPECT_TRUE(RawInput::keyDown(KeyCode::E));
    // Text is handed out once and not repeated as its keys catch up.
    EXPECT_EQ(RawInput::typedText(), "");

    // A tap goes ahead of the keys that are still going, once no text is taken in its frame.
    RawInput::injectTouchDown({10, 20});
    frames();
    EXPECT_TRUE(RawInput::mouseButtonDown(0));
    EXPECT_TRUE(RawInput::keyUp(KeyCode::E));
}

TEST_F(RawInputTest, TextWaitsForAnEditingKeyModifierOrTapThatCameBeforeIt)
{
    const auto backspace = [] {
        RawInput::injectKey(KeyCode::Backspace, true);
        RawInput::injectText("\b");
        RawInput::injectKey(KeyCode::Backspace, false);
    };
    const auto shiftedKey = [] {
        RawInput::injectKey(KeyCode::LeftShift, true);
        RawInput::injectKey(KeyCode::LeftShift, false);
    };
    const auto tap = [] {
        RawInput::injectTouchDown({10, 20});
        RawInput::injectTouchUp({10, 20});
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        // What the first frame must yield before the "a": the backspace brings its own "\b", which
        // must not be joined with the letter, while shift and tap bring nothing.
        std::string firstText;
    };
    const Case cases[] = {{"backspace", backspace, "\b"}, {"shift", shiftedKey, ""}, {"tap", tap, ""}};
    for (const auto& [name, before, firstText] : cases) {
        before();
        typeOnKeyboard("a");
        frames();
        EXPECT_EQ(RawInput::typedText(), firstText) << name;
        frames();
        EXPECT_EQ(RawInput::typedText(), "a") << name;
        // Lets the releases still waiting run out, so that the next case starts with no input left
        // over.
        frames(3);
    }
}

TEST_F(RawInputTest, OnlyTheFirstFingerIsThePointer)
{
    RawInput::injectTouchDown({1, 1}, 7);
    RawInput::injectTouchDown({2, 2}, 8);
    RawInput::injectTouchUp({3, 3}, 8);
    frames(2);
    // The second finger went up in the second frame and still counts there as ended; neither its
    // press nor its release moved the pointer.
    EXPECT_EQ(RawInput::touchCount(), 2);
    EXPECT_TRUE(RawInput::mouseButton(0));
    EXPECT_EQ(RawInput::mousePosition(), (Vec2{1, 1}));
}

TEST_F(RawInputTest, TouchAreasAreHitByShapeNearestFirst)
{
    const auto camera = spawn<Camera>();
    // Far lies behind the others and catches what misses them. Off and Hidden are given no
    // position and must not be hit at the centre, where Turned is expected.
    const auto board = spawnJson(R"({"children": {
        "Far": {"position": [0, 0, 5], "scale": [8, 8, 0], "components": {"TouchArea": {}}},
        "Turned": {"position": [0, 0, 1], "rotation": 90, "components": {"TouchArea": {"size": [4, 1, 0]}}},
        "Ball": {"position": [3, 3, 0], "components": {"TouchArea": {"shape": "Sphere"}}},
        "Pill": {"position": [-3, 0, 0], "components": {"TouchArea": {"shape": "Capsule", "height": 4}}},
        "Off": {"active": false, "components": {"TouchArea": {}}},
        "Hidden": {"layer": 31, "components": {"TouchArea": {}}}}})");

    // Points just inside and just outside each shape. Turned, 4 by 1, stands upright after its
    // quarter turn, so 1.9 up hits it and 1.9 across does not. From Ball's centre, 3.3 is 0.42
    // away and hits, 3.45 is 0.64 away and falls through to Far. Pill's rounded end lets the point
    // at 1.95 through.
    const std::pair<Vec3, std::string> cases[] = {
        {{0, 0}, "Turned"},
        {{0, 1.9f}, "Turned"},
        {{1.9f, 0}, "Far"},
        {{3.3f, 3.3f}, "Ball"},
        {{3.45f, 3.45f}, "Far"},
        {{-3.4f, 1.4f}, "Pill"},
        {{-3.4f, 1.95f}, "Far"},
        {{4.5f, 0}, ""},
    };
    for (const auto& [point, expected] : cases) {
        // The cases are in world units, while hits are looked up by screen point, so each goes
        // through the camera first.
        const List<TouchHit> hits = TouchArea::hitsAt(*camera, camera->worldToScreenPoint(point).xy());
        EXPECT_EQ(hits.empty() ? "" : hits[0].area->sceneObject()->name(), expected) << point.x << ", " << point.y;
    }
}

} // namespace
} // namespace casino
