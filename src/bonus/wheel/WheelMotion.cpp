/*
 * Moves a wheel through a chain of states in fixed steps, and brings it to rest on a chosen angle
 * by working out the whole slowdown before it begins. updateWheel() turns real time into steps; in
 * each, advanceState() first settles speed and acceleration, then the wheel moves. setOff() starts
 * the chain, and finish() ends it.
 */
#include "bonus/wheel/WheelMotion.h"

#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"

namespace casino {

void WheelMotion::updateWheel()
{
    // The stop callback often drops the last handle.
    const Shared<WheelMotion> self = this;
    const int now = realTimeMs();
    const int stepMs = static_cast<int>(frameTime * 1000);
    timeMs += now - std::exchange(prevTimeMs, now);
    // What is left under one step waits in timeMs for the next call: 100 ms give three steps of 33
    // ms and leave 1.
    for (; timeMs >= stepMs; timeMs -= stepMs)
        frameStep();
}

Routine WheelMotion::waitToStop()
{
    co_yield nextFrame;
    while (_state != State::IDLE) {
        updateWheel();
        co_yield nextFrame;
    }
}

void WheelMotion::setStartingAngularVelocity(float velocity)
{
    setState(State::ACCELERATE_START);
    angularVelocity = velocity;
    acceleration = accelerationStart;
}

float WheelMotion::getAdjustDegrees(float slowing)
{
    _slowdownRotation = rotationAngle;
    float angle = rotationAngle;
    // Takes the same steps as frameStep() will, moving before slowing; from 500 down to 18, the
    // formula for smooth motion would be about 8 degrees off. Needs `slowing` below 0, or the loop
    // does not end.
    for (float speed = angularVelocity; speed > minAngularVelocity; speed += slowing * frameTime)
        angle += speed * frameTime;
    for (float crawled = 0; crawled <= slowVelocitySeconds; crawled += frameTime)
        angle += minAngularVelocity * frameTime;
    return wrap(_desiredDegrees - angle, 360);
}

int WheelMotion::realTimeMs()
{
    return static_cast<int>(Time::preciseRealTime() * 1000);
}

void WheelMotion::setOff(float shownDegrees, float desiredDegrees, bool ccw)
{
    _ccw = ccw;
    _desiredDegrees = -desiredDegrees;
    acceleration = accelerationSlowStart;
    setState(State::ACCELERATE_START);
    time = 0;
    rotationAngle = rotFromDeg(ccw ? shownDegrees : -shownDegrees);
    prevTimeMs = realTimeMs();
    timeMs = 0;
}

void WheelMotion::finish()
{
    // IDLE comes first, so that a callback which sets the wheel off again is not undone.
    setState(State::IDLE);
    if (_callback)
        _callback();
}

void WheelMotion::frameStep()
{
    advanceState();
    rotationAngle += angularVelocity * frameTime;
    angularVelocity += acceleration * frameTime;
    if (_wheel)
        showAngle(rotFromDeg(_ccw ? rotationAngle : -rotationAngle));
}

void WheelMotion::advanceState()
{
    switch (_state) {
    case State::ACCELERATE_START:
        if (hasLasted(accelerationSlowStartSeconds)) {
            acceleration = accelerationStart;
            setState(State::ACCELERATE);
        }
        break;
    case State::ACCELERATE:
        if (angularVelocity >= maxAngularVelocity) {
            holdSpeed(maxAngularVelocity);
            onTopSpeed();
            setState(State::CONSTANT_VELOCITY);
        }
        break;
    case State::CONSTANT_VELOCITY:
        if (hasLasted(constantVelocitySeconds)) {
            _targetAngle = rotationAngle + getAdjustDegrees(deceleration);
            setState(State::SEEK_ANGLE);
        }
        break;
    case State::SEEK_ANGLE:
        // Looks one step ahead and snaps to the target: at 500 degrees a second a step covers 16.7
        // degrees, and an overshoot would carry through to the resting angle.
        if (rotationAngle + angularVelocity * frameTime >= _targetAngle) {
            acceleration = deceleration;
            rotationAngle = _targetAngle;
            onSlowingDown();
            setState(State::DECELERATE);
        }
        break;
    case State::DECELERATE:
        if (angularVelocity <= minAngularVelocity) {
            holdSpeed(minAngularVelocity);
            setState(State::DECELERATE_FINISH);
        }
        break;
    case State::DECELERATE_FINISH:
        if (hasLasted(slowVelocitySeconds)) {
            holdSpeed(0);
            // Has to lead out of this state, or it is called again after another
            // slowVelocitySeconds.
            onRest();
        }
        break;
    case State::IDLE:
    case State::LOCK_INTO_PLACE:
        break;
    }
}

bool WheelMotion::hasLasted(float seconds)
{
    time += frameTime;
    // With 30 steps a second, 0.25 s is over on the eighth step.
    return time > seconds;
}

void WheelMotion::holdSpeed(float speed)
{
    acceleration = 0;
    angularVelocity = speed;
    time = 0;
}

} // namespace casino
