#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// One spin of a prize wheel: it speeds up, and slows down so as to rest on a given angle. It moves in fixed steps, so
/// the frame rate has no say in where it ends. Angles are in degrees.
class WheelMotion : public Counted {
public:
    enum class State {
        IDLE,
        ACCELERATE_START,
        ACCELERATE,
        CONSTANT_VELOCITY,
        SEEK_ANGLE,
        DECELERATE,
        DECELERATE_FINISH,
        LOCK_INTO_PLACE
    };

    static constexpr float USUAL_DECELERATION = -80;

    /// Catches up with real time. The owner calls it every frame, or runs waitToStop().
    void updateWheel();
    Routine waitToStop();

    /// Carries on from the speed of a swipe.
    void setStartingAngularVelocity(float velocity);

    /// How much further the wheel must turn at its present speed before it slows down at that rate.
    float getAdjustDegrees(float slowing);

    float AngularVelocity() const { return angularVelocity; }
    float maxAngularVelocityValue() const { return maxAngularVelocity; }
    void setAngularVelocity(float velocity) { angularVelocity = velocity; }
    /// How long the wheel keeps its full speed before it seeks its angle.
    void setConstantVelocitySeconds(float seconds) { constantVelocitySeconds = seconds; }
    float RotationAngle() const { return rotationAngle; }
    void setRotationAngle(float angle) { rotationAngle = angle; }
    State state() const { return _state; }
    virtual void setState(State next) { _state = next; }
    virtual float rotFromDeg(float degInput) const = 0;

protected:
    static int realTimeMs();

    /// Sets off from the angle that the wheel shows. A clockwise wheel will show `desiredDegrees`, the other its
    /// negative.
    void setOff(float shownDegrees, float desiredDegrees, bool ccw);

    virtual void showAngle(float degrees) = 0;
    virtual void onTopSpeed() = 0;
    virtual void onSlowingDown() = 0;
    /// Ends in finish().
    virtual void onRest() = 0;

    void finish();

    Ref<SceneObject> _wheel;
    Delegate<void()> _callback;

    float frameTime = 1.0f / 30;
    float accelerationSlowStartSeconds = 0.25f;
    float accelerationSlowStart = 40;
    float accelerationStart = 800;
    float maxAngularVelocity = 500;
    float constantVelocitySeconds = 0.5f;
    float deceleration = USUAL_DECELERATION;
    float minAngularVelocity = 18;
    float slowVelocitySeconds = 0.5f;

private:
    void frameStep();
    void advanceState();

    /// Counts one more step of a timed state.
    bool hasLasted(float seconds);
    void holdSpeed(float speed);

    State _state = State::IDLE;
    bool _ccw = false;
    float acceleration = 0;
    float angularVelocity = 0;
    /// Only grows, whichever way the wheel turns.
    float rotationAngle = 0;
    float time = 0;
    float _desiredDegrees = 0;
    float _slowdownRotation = 0;
    /// Where the slowing down begins.
    float _targetAngle = 0;
    int prevTimeMs = 0;
    /// Real time that has not been stepped yet.
    int timeMs = 0;
};

} // namespace casino
