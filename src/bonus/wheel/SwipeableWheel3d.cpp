/*
 * Scrolls a drum's texture as a finger drags sideways, and passes a fast enough swipe to a
 * WheelSpinner3d. update runs calculateWheelSpin during the drag, then measureRelease and coast
 * after it. Two speeds are kept apart: velocity moves the texture and dies away, while
 * angularVelocity holds the drag's last speed, which decides whether a spin starts. The drum given
 * to init needs a Renderer, because dragging and coasting write to its material.
 */
#include "bonus/wheel/SwipeableWheel3d.h"

#include "bonus/wheel/WheelSpinner3d.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/templates/Description.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(SwipeableWheel3d, SwipeArea);

namespace {

constexpr float PLAIN_DPI = 160;
constexpr float SLOWEST_COASTING = 0.001f;

} // namespace

void SwipeableWheel3d::describe(Description<SwipeableWheel3d>& type)
{
    type.field("velocitySensitivity", &SwipeableWheel3d::velocitySensitivity)
        .field("sensitivity", &SwipeableWheel3d::sensitivity)
        .field("dampen", &SwipeableWheel3d::dampen)
        .field("maxAngularVelocity", &SwipeableWheel3d::maxAngularVelocity);
}

bool SwipeableWheel3d::init(
    Ref<SceneObject> drum, float degrees, Callback wheelStartCallBack, Callback wheelStoppedCallBack)
{
    if (!drum)
        return false;
    wheel = drum;
    wheelRenderer = drum->component<Renderer>();
    spinResultInfo = {degrees, wheelStoppedCallBack, wheelStartCallBack};
    cameraOnWheel = WidgetExt::getObjectCamera(sceneObject());
    // The renderer and the camera must be set by now, since getScreenRect measures nothing without
    // both.
    circleCenter = getScreenRect().center();
    return true;
}

void SwipeableWheel3d::resetSpinResultInfo(float degrees, Callback wheelStartCallBack, Callback wheelStoppedCallBack)
{
    wheelSpinner = nullptr;
    spinResultInfo = {degrees, wheelStoppedCallBack, wheelStartCallBack};
}

Rect SwipeableWheel3d::getScreenRect()
{
    if ((swipeArea.width == 0 || swipeArea.height == 0) && wheelRenderer && cameraOnWheel)
        swipeArea = BoundsToScreenRect(wheelRenderer->bounds());
    return swipeArea;
}

Rect SwipeableWheel3d::BoundsToScreenRect(Bounds bounds) const
{
    return Rect::between(cameraOnWheel->worldToScreenPoint(bounds.min().withZ(0)).xy(),
        cameraOnWheel->worldToScreenPoint(bounds.max().withZ(0)).xy());
}

bool SwipeableWheel3d::isTouchInsideCircle()
{
    lastTouch = TouchInput::position;
    // The exchange marks the swipe as begun and tells whether it already was, so the start values
    // are set once per swipe.
    if (!std::exchange(wasSwipeTarget, true)) {
        time = Time::realTime();
        angularVelocity = 0;
        spinStarted = false;
    }
    return true;
}

void SwipeableWheel3d::calculateWheelSpin()
{
    const float movement = (TouchInput::position - lastTouch).toVec2().x / sensitivity;
    lastTouch = TouchInput::position;
    // A resting finger clears velocity but not angularVelocity, so letting go after a pause still
    // counts the last movement. A zero delta must not reach the division below.
    if (movement == 0 || Time::delta() == 0) {
        velocity = 0;
        return;
    }
    if (const int sense = movement > 0 ? 1 : -1; sense != direction) {
        direction = sense;
        time = Time::realTime();
        velocity = 0;
    }
    // The speed builds up over the drag: 10 pixels a frame at 60 frames a second add 0.018 each
    // time with the default sensitivities, so the second frame reaches 0.036.
    velocity += movement * velocitySensitivity / Time::delta();
    angularVelocity = velocity;
    // The offset is set from the whole drag rather than added to: a distance of 360 at 160 dpi
    // shifts the texture by one full width, and at 320 dpi that takes 720.
    wheelRenderer->material()->mainTextureOffset = {
        -TouchInput::dragDistanceX() / 360 / (Screen::dpi() / PLAIN_DPI), 0};
}

void SwipeableWheel3d::update()
{
    if (wheelSpinner)
        wheelSpinner->updateWheel();
    if (!isSwipeEnabled)
        return;
    if (spinStarted)
        coast();
    if (wheelSpinner)
        return;

    if (TouchInput::swipeObject() != sceneObject()) {
        measureRelease();
        return;
    }
    logInfo("We have clicked the area!");
    if (!wasSwipeTarget)
        isTouchInsideCircle();
    calculateWheelSpin();
}

void SwipeableWheel3d::coast()
{
    if (thresholdReached && !wheelSpinner) {
        startSpin();
    } else if (std::abs(velocity) < SLOWEST_COASTING) {
        velocity = 0;
        wasSwipeTarget = false;
        spinStarted = false;
    }
    wheelRenderer->material()->mainTextureOffset.x -= velocity;
    velocity *= dampen;
}

void SwipeableWheel3d::startSpin()
{
    logInfo("We are spinning!");
    // Called before the spinner is made, so the callback still finds wheelSpinner empty.
    if (spinResultInfo.wheelStartCallBack)
        spinResultInfo.wheelStartCallBack();
    const bool ccw = direction < 0;
    wheelSpinner = makeShared<WheelSpinner3d>(
        wheel, ccw ? 360 - spinResultInfo.degrees : spinResultInfo.degrees, spinResultInfo.wheelStoppedCallBack, ccw);
    // Turns a frame become turns a second: 0.05 at 60 frames a second is 3.
    wheelSpinner->setStartingAngularVelocity(Time::delta() > 0 ? std::abs(angularVelocity / Time::delta()) : 0);
    angularVelocity = 0;
}

void SwipeableWheel3d::measureRelease()
{
    wasSwipeTarget = false;
    if (angularVelocity == 0)
        return;
    spinStarted = true;
    // With the default maximum, a last speed above 0.025 is raised to 0.05, and later calls leave
    // it there.
    if (std::abs(angularVelocity) > maxAngularVelocity / 2) {
        logInfo("We are spinning fast enough!");
        thresholdReached = true;
        angularVelocity = std::copysign(maxAngularVelocity, angularVelocity);
    }
}

} // namespace casino
