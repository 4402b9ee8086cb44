#pragma once

#include "core/Prelude.h"
#include "core/math/Vector2int.h"
#include "platform/math/Rect.h"
#include "ui/touch/SwipeArea.h"

namespace platform {
class Camera;
class Widget;
} // namespace platform

namespace casino {

class WheelSpinner;

/// Lets a finger drag a wheel round, and hands a good swipe over to a WheelSpinner.
class SwipeableWheel : public SwipeArea {
public:
    static void describe(Description<SwipeableWheel>& type);

    using Callback = Delegate<void()>;

    /// The spin that a swipe will start.
    struct SpinResultInfo {
        Ref<SceneObject> _wheel;
        float _degrees = 0;
        Callback _wheelStoppedCallBack;
        Callback _wheelStartCallBack;
    };

    /// `uiTransform` gives the size of the area, by its scale or by its touch area.
    bool init(Ref<SceneObject> wheel, float degrees, Callback wheelStartCallBack, Callback wheelStoppedCallBack,
        Ref<Transform> uiTransform, Ref<Camera> passedCameraOnWheel, bool passedIsPlayingCrowdNoises,
        bool setSizeFromTargetCollider);

    /// Takes the size from the wheel's picture, and fails without one.
    bool init(Ref<SceneObject> wheel, float degrees, Callback wheelStartCallBack, Callback wheelStoppedCallBack,
        Ref<Widget> sprite);

    void enableSwipe(bool state) { isSwipeEnabled = state; }
    /// In degrees a frame; 0 once a swipe has handed its speed to the spinner.
    float getAngularVelocity() const { return angularVelocity; }

    /// Readies the wheel for another spin.
    void resetSpinResultInfo(
        Ref<SceneObject> wheel, float degrees, Callback wheelStartCallBack, Callback wheelStoppedCallBack);
    Rect getScreenRect() override;
    Rect setupSwipeableWheelScreenRect();

    /// Whether the finger went down on the wheel. If so, a swipe begins unless one is under way.
    bool isTouchInsideCircle();

    /// Turns the wheel as far as the finger has moved round it.
    void calculateWheelSpin();

    /// In degrees a frame.
    static inline float maxAngularVelocity = 12;

    float sensitivity = 1;
    float dampen = 0.98f;
    /// 1 for a counter-clockwise swipe, -1 for a clockwise one.
    int direction = 0;
    /// There once a swipe has started the spin.
    Shared<WheelSpinner> wheelSpinner;

protected:
    void update() override;

private:
    void restartSwipe();
    void coast();
    void startSpin();

    /// The wheel goes on at the swipe's mean speed, which falls as the swipe lies further back.
    void measureRelease();

    Ref<Camera> cameraOnWheel;
    SpinResultInfo spinResultInfo;
    bool isSwipeEnabled = true;
    bool isPlayingCrowdNoises = true;

    Rect swipeArea;
    Vec2 circleCenter;
    float radius = 0;
    Vec3 worldCircleCenter;
    float worldRadius = 0;

    bool wasSwipeTarget = false;
    /// The finger has let go.
    bool spinStarted = false;
    bool thresholdReached = false;
    Vector2int lastTouch;
    /// In degrees a frame.
    float angularVelocity = 0;
    float time = 0;
    float degreesSinceSwipe = 0;
};

} // namespace casino
