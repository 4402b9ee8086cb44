/*
 * Turns finger movement round a wheel into rotation, frame by frame, and hands a swipe that is
 * fast and long enough to a WheelSpinner. update drives the cycle: calculateWheelSpin while the
 * finger drags, measureRelease once it has let go, and coast from the next frame on.
 * angularVelocity carries the speed between these steps, while time and degreesSinceSwipe measure
 * the swipe as a whole. init must come first, since it finds the camera through which the touch
 * circle is measured.
 */
#include "bonus/wheel/SwipeableWheel.h"

#include "bonus/wheel/WheelSpinner.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widget.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(SwipeableWheel, SwipeArea);

namespace {

constexpr float LEAST_SWIPE_DEGREES = 30;
constexpr float SLOWEST_COASTING = 1;

} // namespace

void SwipeableWheel::describe(Description<SwipeableWheel>& type)
{
    type.field("sensitivity", &SwipeableWheel::sensitivity).field("dampen", &SwipeableWheel::dampen);
}

bool SwipeableWheel::init(Ref<SceneObject> wheel, float degrees, Callback wheelStartCallBack,
    Callback wheelStoppedCallBack, Ref<Transform> uiTransform, Ref<Camera> passedCameraOnWheel,
    bool passedIsPlayingCrowdNoises, bool setSizeFromTargetCollider)
{
    isPlayingCrowdNoises = passedIsPlayingCrowdNoises;
    spinResultInfo = {wheel, degrees, wheelStoppedCallBack, wheelStartCallBack};
    size = setSizeFromTargetCollider ? uiTransform->sceneObject()->component<TouchArea>()->size.xy()
                                     : uiTransform->localScale().xy();
    cameraOnWheel = passedCameraOnWheel ? passedCameraOnWheel : WidgetExt::getObjectCamera(sceneObject());
    // A screen may keep its camera beside the wheel rather than above it: then the last camera to draw the wheel is
    // the one that the finger meets it through.
    for (const Ref<Camera>& camera : cameraOnWheel ? List<Ref<Camera>>{} : Camera::allByDepth()) {
        if (camera->isEnabled() && camera->draws(*sceneObject()))
            cameraOnWheel = camera;
    }
    setupSwipeableWheelScreenRect();
    return true;
}

bool SwipeableWheel::init(Ref<SceneObject> wheel, float degrees, Callback wheelStartCallBack,
    Callback wheelStoppedCallBack, Ref<Widget> sprite)
{
    return sprite
        && init(wheel, degrees, wheelStartCallBack, wheelStoppedCallBack, sprite->transform(), nullptr, true, false);
}

void SwipeableWheel::resetSpinResultInfo(
    Ref<SceneObject> wheel, float degrees, Callback wheelStartCallBack, Callback wheelStoppedCallBack)
{
    // Dropping the spinner lets update read touches again; while one is set, update returns before
    // it looks at the finger.
    wheelSpinner = nullptr;
    spinResultInfo = {wheel, degrees, wheelStoppedCallBack, wheelStartCallBack};
}

Rect SwipeableWheel::getScreenRect()
{
    return swipeArea.width == 0 || swipeArea.height == 0 ? setupSwipeableWheelScreenRect() : swipeArea;
}

Rect SwipeableWheel::setupSwipeableWheelScreenRect()
{
    if (!cameraOnWheel)
        return swipeArea;

    // Measured along the wheel's own axes, so that it does not matter how far it has been turned.
    const Vec3 worldCenter = transform()->toWorld(Vec3::from(center));
    const Vec3 halfSize{distance(worldCenter, transform()->toWorld(Vec3::from(center + Vec2{size.x / 2, 0}))),
        distance(worldCenter, transform()->toWorld(Vec3::from(center + Vec2{0, size.y / 2})))};
    worldCircleCenter = worldCenter.withZ(0);
    worldRadius = std::max(halfSize.x, halfSize.y);

    swipeArea = Rect::between(WidgetExt::screenPositionOfWorld(cameraOnWheel, worldCenter - halfSize).toVec2(),
        WidgetExt::screenPositionOfWorld(cameraOnWheel, worldCenter + halfSize).toVec2());
    circleCenter = swipeArea.center();
    // The longer side sets the circle: an area of 200 by 160 pixels gets a radius of 100.
    radius = std::max(swipeArea.width, swipeArea.height) / 2;
    return swipeArea;
}

bool SwipeableWheel::isTouchInsideCircle()
{
    // The test uses the place where the finger went down, so a drag may leave the circle and still
    // turn the wheel.
    const bool isInside = distance(circleCenter, TouchInput::downPosition.toVec2()) < radius;
    lastTouch = TouchInput::position;
    if (isInside && !wasSwipeTarget) {
        wasSwipeTarget = true;
        spinStarted = false;
        restartSwipe();
    }
    return isInside;
}

void SwipeableWheel::calculateWheelSpin()
{
    const Vec2 movement = (TouchInput::position - lastTouch).toVec2() / sensitivity;
    const Vec2 arm = TouchInput::position.toVec2() - circleCenter;
    lastTouch = TouchInput::position;
    if (movement == Vec2::zero() || arm == Vec2::zero())
        return;

    const float sideways = cross(Vec3::from(arm.normalized()), Vec3::from(movement)).z;
    // A change of direction starts the measurement afresh before this frame's turn is added, so
    // degrees one way do not cancel those the other way.
    if (const int sense = sideways > 0 ? 1 : -1; sense != direction) {
        direction = sense;
        restartSwipe();
    }
    // Arc over arm length is an angle in radians: 10 pixels across an arm of 100 is 0.1, about 5.7
    // degrees.
    angularVelocity = sideways / (isTouchInsideCircle() ? arm.length() : radius) * degreesPerRadian;
    degreesSinceSwipe += angularVelocity;
    transform()->rotate({0, 0, angularVelocity});
}

void SwipeableWheel::update()
{
    if (wheelSpinner)
        wheelSpinner->updateWheel();
    if (!isSwipeEnabled)
        return;
    // This runs before the release is measured, so a swipe let go in this frame first coasts in
    // the next. It may create the spinner, hence the test that follows.
    if (spinStarted)
        coast();
    if (wheelSpinner)
        return;

    // A frame in which the finger does not hold this object counts as a release. A touch inside
    // the rectangle but outside the circle, as in a corner, is given up.
    if (TouchInput::swipeObject() != sceneObject())
        measureRelease();
    else if (wasSwipeTarget || isTouchInsideCircle())
        calculateWheelSpin();
    else
        TouchInput::swipeArea = nullptr;
}

void SwipeableWheel::restartSwipe()
{
    time = Time::realTime();
    degreesSinceSwipe = 0;
    angularVelocity = 0;
}

void SwipeableWheel::coast()
{
    // Speed alone is not enough: a quick flick of 20 degrees just coasts, while one of 40 starts
    // the real spin.
    if (thresholdReached && !wheelSpinner && std::abs(degreesSinceSwipe) > LEAST_SWIPE_DEGREES) {
        startSpin();
    } else if (std::abs(angularVelocity) < SLOWEST_COASTING) {
        angularVelocity = 0;
        wasSwipeTarget = false;
        spinStarted = false;
    }
    transform()->rotate({0, 0, angularVelocity});
    angularVelocity *= dampen;
}

void SwipeableWheel::startSpin()
{
    const bool ccw = direction > 0;
    // The stored angle suits a clockwise spin; a counter-clockwise one gets the rest of the turn,
    // so 90 becomes 270.
    const float degrees = ccw ? 360 - spinResultInfo._degrees : spinResultInfo._degrees;
    wheelSpinner = makeShared<WheelSpinner>(spinResultInfo._wheel, degrees, spinResultInfo._wheelStoppedCallBack, ccw,
        WheelSpinner::USUAL_DECELERATION, 0.0f, isPlayingCrowdNoises);
    wheelSpinner->setStartingAngularVelocity(Time::delta() > 0 ? std::abs(angularVelocity / Time::delta()) : 0);
    angularVelocity = 0;
    // The callback comes last because its receiver may read wheelSpinner, as
    // WheelGame::onSwipeStart does.
    if (spinResultInfo._wheelStartCallBack)
        spinResultInfo._wheelStartCallBack();
}

void SwipeableWheel::measureRelease()
{
    wasSwipeTarget = false;
    if (angularVelocity == 0)
        return;
    spinStarted = true;
    // Repeated while the wheel coasts, with a growing elapsed time: 90 degrees at 60 frames a
    // second give 3 degrees a frame after 0.5 s, and 1.5 after a full second.
    if (const float elapsed = Time::realTime() - time; elapsed > 0)
        angularVelocity = Time::delta() * degreesSinceSwipe / elapsed;
    // With a maximum of 12, speeds of 7 and 11 both become 12 and keep their sign.
    if (std::abs(angularVelocity) > maxAngularVelocity / 2) {
        thresholdReached = true;
        angularVelocity = std::copysign(maxAngularVelocity, angularVelocity);
    }
}

} // namespace casino
