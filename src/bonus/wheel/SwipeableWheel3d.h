#pragma once

#include "core/Prelude.h"
#include "core/math/Vector2int.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "ui/touch/SwipeArea.h"

namespace platform {
class Camera;
class Renderer;
} // namespace platform

namespace casino {

class WheelSpinner3d;

/// Lets a finger drag a drum sideways, and hands a good swipe over to a WheelSpinner3d.
class SwipeableWheel3d : public SwipeArea {
public:
    static void describe(Description<SwipeableWheel3d>& type);

    using Callback = Delegate<void()>;

    /// The spin that a swipe will start.
    struct SpinResultInfo {
        float degrees = 0;
        Callback wheelStoppedCallBack;
        Callback wheelStartCallBack;
    };

    bool init(Ref<SceneObject> drum, float degrees, Callback wheelStartCallBack, Callback wheelStoppedCallBack);

    void enableSwipe(bool state) { isSwipeEnabled = state; }

    /// Readies the drum for another spin.
    void resetSpinResultInfo(float degrees, Callback wheelStartCallBack, Callback wheelStoppedCallBack);
    Rect getScreenRect() override;
    Rect BoundsToScreenRect(Bounds bounds) const;

    /// All of the area counts. A swipe begins unless one is under way.
    bool isTouchInsideCircle();
    void calculateWheelSpin();

    float velocitySensitivity = 0.00003f;
    float sensitivity = 1;
    float dampen = 0.9f;
    float maxAngularVelocity = 0.05f;
    /// 1 for a swipe to the right, -1 for one to the left.
    int direction = 0;
    /// There once a swipe has started the spin.
    Shared<WheelSpinner3d> wheelSpinner;

protected:
    void update() override;

private:
    void coast();
    void startSpin();
    void measureRelease();

    Ref<SceneObject> wheel;
    Ref<Renderer> wheelRenderer;
    Ref<Camera> cameraOnWheel;
    SpinResultInfo spinResultInfo;
    bool isSwipeEnabled = true;

    Rect swipeArea;
    Vec2 circleCenter;

    bool wasSwipeTarget = false;
    /// The finger has let go.
    bool spinStarted = false;
    bool thresholdReached = false;
    Vector2int lastTouch;
    /// In turns a frame. The second keeps the last speed of the drag while the first dies away.
    float velocity = 0;
    float angularVelocity = 0;
    float time = 0;
};

} // namespace casino
