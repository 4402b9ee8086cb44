/*
 * Plays a press of a touch area or key as a routine that sets Input's static fields to down,
 * waits, sets them to up for one step and then clears them. All kinds of press share the
 * simulating flag: beginPress takes it for clicks and touches, and the key routine takes it
 * itself. A routine must run to its end to give the flag back.
 */
#include "core/input/Input.h"

#include "core/input/ColliderVisualizer.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/UiScreen.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/routines/RoutineRunner.h"

namespace casino {

namespace {

// The press and the release are injected with the same finger, so that they belong to one touch.
constexpr int simulatedFinger = 1;

Touch simulatedTouch(TouchPhase phase, Vec2 position)
{
    return {{}, Time::delta(), simulatedFinger, phase, position, 1};
}

} // namespace

// The button must not be null; both callers test it first. The flag is set only after the last way
// to fail, so a refused press does not block later ones. A caller that gets a point holds the turn
// and has to clear simulating.
std::optional<Vec2> Input::beginPress(const Ref<TouchArea>& button, Ref<Camera> camera, const char* verb)
{
    if (simulating) {
        logWarning("Trying to simulate more than one click at a time.");
        return std::nullopt;
    }
    if (!camera)
        camera = UiScreen::eventCamera(button->sceneObject());
    if (!camera) {
        logError(verb + button->sceneObject()->name() + " because I can't find it's camera.");
        return std::nullopt;
    }

    if (drawColliderVisualizer)
        ColliderVisualizer::drawVisualCollider(button, true, true);
    Vec3 center;
    CommonSceneObject::getColliderWorldCenter(button, center);
    simulating = true;
    return camera->worldToScreenPoint(center).xy();
}

// The widgets listen to the device and not to this class, so clicks and touches are played to the device as well.
Routine Input::simulateMouseClickOn(Ref<TouchArea> button, float timeDown, Ref<Camera> cameraForButton)
{
    if (!button)
        co_return;
    if (simulateMouseWithTouches()) {
        // The turn is not taken before this, because simulateTouchOn takes it through beginPress
        // and would refuse if it were already taken.
        co_yield RoutineRunner::instance()->StartCoroutine(simulateTouchOn(button, timeDown, cameraForButton));
        co_return;
    }
    const std::optional<Vec2> position = beginPress(button, cameraForButton, "Can't click on ");
    if (!position)
        co_return;

    thisFrameMousePosition = position;
    clickDown = true;
    clickUp = false;
    RawInput::injectTouchDown(*position);
    co_yield RuxoWaitForSeconds(timeDown);

    // The position stays set through the release step, so code that reacts to the button going up
    // still reads the pressed point.
    clickDown = false;
    clickUp = true;
    RawInput::injectTouchUp(*position);
    co_yield nextFrame;

    thisFrameMousePosition.reset();
    clickUp = false;
    // The flag is held for one more step after the fields are cleared, which keeps a gap between
    // this press and the next.
    co_yield nextFrame;
    simulating = false;
}

Routine Input::simulateTouchOn(Ref<TouchArea> button, float timeDown, Ref<Camera> cameraForButton)
{
    const std::optional<Vec2> position = button ? beginPress(button, cameraForButton, "Can't touch ") : std::nullopt;
    if (!position)
        co_return;

    thisFrameTouch = simulatedTouch(TouchPhase::Began, *position);
    RawInput::injectTouchDown(*position, simulatedFinger);
    co_yield RuxoWaitForSeconds(timeDown);

    // The ended touch is kept for one step, so touchCount() is still 1 and pollers can see the
    // Ended phase.
    thisFrameTouch = simulatedTouch(TouchPhase::Ended, *position);
    RawInput::injectTouchUp(*position, simulatedFinger);
    co_yield nextFrame;

    thisFrameTouch.reset();
    co_yield nextFrame;
    simulating = false;
}

Routine Input::simultateKeyPress(KeyCode key, float timeDown)
{
    // None is the mark for no simulated key, so it cannot itself be pressed.
    if (key == KeyCode::None)
        co_return;
    if (simulating) {
        logWarning("Trying to simulate more than one key at a time.");
        co_return;
    }

    simulating = true;
    keyPressed = key;
    keyDown = true;
    keyUp = false;
    co_yield RuxoWaitForSeconds(timeDown);

    keyDown = false;
    keyUp = true;
    co_yield nextFrame;

    keyUp = false;
    keyPressed = KeyCode::None;
    co_yield nextFrame;
    simulating = false;
}

Routine Input::simultateKeyPress(std::string key, float timeDown)
{
    const std::optional<KeyCode> code = keyNamed(key);
    // Only an unknown name is logged; one that stands for None ends quietly.
    if (!code)
        logError("Trying to press a key that doesn't exist " + key);
    else if (*code != KeyCode::None)
        co_yield RoutineRunner::instance()->StartCoroutine(simultateKeyPress(*code, timeDown));
}

} // namespace casino
