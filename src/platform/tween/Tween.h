#pragma once

#include "platform/base/List.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Axes.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

class Motion;

/// Changes something about an object over time, as a component of it that removes itself at the end:
///
///     Tween::moveTo(coin, target, {.time = 0.4f, .ease = Ease::InQuad, .onComplete = {this, &Meter::coinArrived}});
///
/// A tween reads its starting value when its delay is over, and then replaces any running tween of the same kind on
/// the same axes. It stands still while its object is inactive, and ends exactly on its goal.
class Tween : public Component {
public:
    using Target = const Ref<SceneObject>&;

    static Ref<Tween> moveTo(Target object, Axes position, TweenOptions options = {});
    /// The "from" tweens jump to the value at once and come back to the present one.
    static Ref<Tween> moveFrom(Target object, Axes position, TweenOptions options = {});
    /// By world units along the object's own axes; with `local`, in the parent's space.
    static Ref<Tween> moveBy(Target object, Axes offset, TweenOptions options = {});
    static Ref<Tween> moveAlong(Target object, List<Vec3> path, TweenOptions options = {});

    static Ref<Tween> scaleTo(Target object, Axes scale, TweenOptions options = {});
    static Ref<Tween> scaleFrom(Target object, Axes scale, TweenOptions options = {});
    static Ref<Tween> scaleBy(Target object, Axes factor, TweenOptions options = {});

    /// To Euler angles, the short way round.
    static Ref<Tween> rotateTo(Target object, Axes degrees, TweenOptions options = {});
    static Ref<Tween> rotateFrom(Target object, Axes degrees, TweenOptions options = {});
    /// By degrees, not turns, about the object's own axes: `Axes::z(720)` goes round twice.
    static Ref<Tween> rotateBy(Target object, Axes degrees, TweenOptions options = {});

    /// These change the widgets and renderers of the object and of everything below it.
    static Ref<Tween> colorTo(Target object, Color color, TweenOptions options = {});
    static Ref<Tween> colorFrom(Target object, Color color, TweenOptions options = {});
    static Ref<Tween> fadeTo(Target object, float alpha, TweenOptions options = {});
    static Ref<Tween> fadeFrom(Target object, float alpha, TweenOptions options = {});

    /// Hands each step's value to `apply`. Any number of these run side by side.
    static Ref<Tween> value(
        Target object, float from, float to, Delegate<void(float)> apply, TweenOptions options = {});
    static Ref<Tween> value(Target object, Vec3 from, Vec3 to, Delegate<void(Vec3)> apply, TweenOptions options = {});
    static Ref<Tween> value(
        Target object, Color from, Color to, Delegate<void(Color)> apply, TweenOptions options = {});

    /// A jolt that wobbles back to where it began. Punches and shakes ignore `ease`.
    static Ref<Tween> punchPosition(Target object, Vec3 amount, TweenOptions options = {});
    static Ref<Tween> punchScale(Target object, Vec3 amount, TweenOptions options = {});
    static Ref<Tween> punchRotation(Target object, Vec3 degrees, TweenOptions options = {});

    /// A random jitter that dies away.
    static Ref<Tween> shakePosition(Target object, Vec3 amount, TweenOptions options = {});
    static Ref<Tween> shakeScale(Target object, Vec3 amount, TweenOptions options = {});
    static Ref<Tween> shakeRotation(Target object, Vec3 degrees, TweenOptions options = {});

    /// For calling every frame: closes part of the distance to a world position, arriving in about `time` seconds.
    static void moveCloser(Target object, Vec3 position, float time = 1);
    static Vec3 pointOnPath(const List<Vec3>& path, float fraction);
    static void putOnPath(Target object, const List<Vec3>& path, float fraction);

    /// These act on every tween of an object, delayed ones included. A missing object has none.
    static void stop(Target object, bool includeChildren = false);
    static void pause(Target object, bool includeChildren = false);
    static void resume(Target object, bool includeChildren = false);
    static int count(Target object);

    /// Ends this tween where it is.
    void cancel();
    /// Its delay is over and it has not ended. A paused tween still counts as running.
    bool isRunning() const { return phase == Phase::Running; }
    bool hasEnded() const { return phase == Phase::Ended; }

    bool isPaused = false;

protected:
    void update() override;

private:
    enum class Phase { Delayed, Running, Ended };

    static Ref<Tween> launch(Target object, Shared<Motion> motion, TweenOptions options);
    static List<Ref<Tween>> liveTweensOf(Target object, bool includeChildren);

    void replaceRivals();
    void begin();
    void advance();
    void completeLap();

    Shared<Motion> motion;
    TweenOptions options;
    Phase phase = Phase::Delayed;
    float duration = 0;
    float elapsed = 0;
    bool isReturning = false;
};

} // namespace platform
