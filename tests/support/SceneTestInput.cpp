/*
 * Plays a finger and a keyboard for the tests: it looks for a point where a press would reach an
 * object, then injects raw input and, for most gestures, runs frames for the engine to take it up.
 * Tapping, asking whether a tap is possible and explaining why not share one list of aiming
 * points. A tap is a drag that goes nowhere. Pictures of the screen are taken here too.
 */
#include "tests/support/SceneTest.h"

#include "platform/base/Files.h"
#include "platform/input/RawInput.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/UiCamera.h"

#include <algorithm>
#include <cstdlib>

namespace casino {

namespace {

/// Where a player could aim: the middle of the touch area first, then towards its edges in case that is covered.
List<Vec2> aimingPoints(const SceneObject& object)
{
    const Ref<TouchArea> area = object.componentInChildren<TouchArea>();
    const Ref<Camera> camera = UiCamera::cameraShowing(area ? *area->sceneObject() : object);
    if (!camera)
        return {};

    // Without a touch area the box has no size, and all nine points fall on the object's position.
    const Bounds box = area ? area->bounds() : Bounds{object.transform()->position(), {}};
    List<Vec2> points;
    // The offsets are shares of the full size, a tenth of it short of each edge: a box 100 wide
    // centred at 200 is tried at 200, 240 and 160.
    for (const float y : {0.0f, 0.4f, -0.4f}) {
        for (const float x : {0.0f, 0.4f, -0.4f})
            points.push_back(camera->worldToScreenPoint(box.center + box.size * Vec3{x, y, 0}).xy());
    }
    return points;
}

/// Most of what a look asks about is hidden, and this rules that out at once, where each aim is a full hit test.
bool mayBeReached(const SceneObject& object)
{
    return std::ranges::any_of(
        object.componentsInChildren<TouchArea>(), [](const Ref<TouchArea>& area) { return UiCamera::mayReach(*area); });
}

std::optional<Vec2> reachablePoint(const Ref<SceneObject>& object)
{
    if (!object || !mayBeReached(*object))
        return std::nullopt;
    const Rect screen = Rect::between({}, Vec2(Screen::width(), Screen::height()));
    for (const Vec2 point : aimingPoints(*object)) {
        // A hit on something below the object counts; one on whatever covers it sends the search
        // on to the next point.
        const Ref<SceneObject> hit = screen.contains(point) ? UiCamera::hitTest(point).object : nullptr;
        if (hit && hit->transform()->isWithin(object->transform()))
            return point;
    }
    return std::nullopt;
}

std::string whyUnreachable(const Ref<SceneObject>& object)
{
    if (!object)
        return "an object that does not exist";
    if (!object->isActive())
        return object->path() + ", which is inactive";
    const List<Vec2> points = aimingPoints(*object);
    if (points.empty())
        return object->path() + ", which no camera shows";
    // Only the middle is reported, though a tap tries the other points too.
    const Ref<SceneObject> hit = UiCamera::hitTest(points.front()).object;
    return object->path() + ": a press there reaches " + (hit ? hit->path() : "nothing");
}

} // namespace

bool SceneTest::canTap(const Ref<SceneObject>& object)
{
    return reachablePoint(object).has_value();
}

std::string SceneTest::whyCannotTap(const Ref<SceneObject>& object)
{
    return whyUnreachable(object);
}

void SceneTest::tap(const Ref<SceneObject>& object)
{
    if (const std::optional<Vec2> point = reachablePoint(object))
        tapAt(*point);
    else
        ADD_FAILURE() << "Cannot tap " << whyUnreachable(object);
}

Vec2 SceneTest::screenPointOf(const Ref<SceneObject>& object)
{
    // The object must exist and be shown by a camera, as there is no first point otherwise.
    return aimingPoints(*object).front();
}

void SceneTest::tapAt(Vec2 point)
{
    drag(point, point, 0);
}

void SceneTest::drag(Vec2 from, Vec2 to, int frameCount)
{
    RawInput::injectTouchDown(from);
    frames();
    for (int step = 1; step <= frameCount; ++step) {
        // Ten steps from x = 0 to 100 move to 10, 20 and so on up to 100 itself; with the frames
        // of the press and the release, such a drag runs 12.
        RawInput::injectTouchMove(mix(from, to, static_cast<float>(step) / frameCount));
        frames();
    }
    RawInput::injectTouchUp(to);
    frames();
}

void SceneTest::pressKey(KeyCode key)
{
    RawInput::injectKey(key, true);
    RawInput::injectKey(key, false);
    frames(2);
}

void SceneTest::typeText(std::string text)
{
    RawInput::injectText(std::move(text));
    frames();
}

void SceneTest::typeOnKeyboard(const std::string& text)
{
    for (const char character : text) {
        const auto key = static_cast<KeyCode>(character);
        // Relies on key codes being equal to character codes, and on enumName giving the bare
        // number for a code without a name. A failed assertion leaves the function, so the rest of
        // the text is not typed.
        ASSERT_NE(enumName(key), std::to_string(character)) << "No key types " << character;
        RawInput::injectKey(key, true);
        RawInput::injectText(std::string(1, character));
        RawInput::injectKey(key, false);
    }
}

void SceneTest::screenshot(const std::string& path)
{
    const char* folder = std::getenv("CASINO_SCREENSHOTS");
    if (!path.starts_with('/') && !folder)
        return;
    const std::string file = path.starts_with('/') ? path : Files::joinPath(folder, path);
    EXPECT_TRUE(Files::write(file, Screen::capture().encodePng())) << "Cannot write " << file;
}

void SceneTest::atBothScreenShapes(const std::string& shot, double settle, const Delegate<void()>& check)
{
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Screen::setSize(size);
        // The frames run after the size changes, so the picture and the check see the layout
        // settled at the new shape.
        seconds(settle);
        screenshot(shot + "_" + std::to_string(size.width) + ".png");
        check();
    }
    Screen::setSize(Screen::defaultSize);
}

} // namespace casino
