#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/Event.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

/// The base of components that blend one property of their object while they are enabled.
class WidgetTween : public casino::RuxoCoroutineBehaviour {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };

    static void describe(Description<WidgetTween>& type);

    /// The object's tween of that class, added if need be, set to play once and linearly from its start.
    template <typename T>
    static Ref<T> begin(const Ref<SceneObject>& object, float duration)
    {
        const Ref<T> tween = object->componentOrAdd<T>();
        tween->restart(duration);
        return tween;
    }

    /// Goes on from where it is, in that direction.
    void play(bool forward = true);
    /// Goes back to the start and shows it: a ping-pong's first end, whichever way it was going.
    void reset();
    /// Shows the state at a progress from 0 to 1, after easing.
    void sample(float progress, bool isFinished);
    /// For after begin() and setting the ends: a tween without a duration shows its end at once and is disabled.
    void finishIfInstant();

    Method method = Method::Linear;
    Style style = Style::Once;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;

    /// When it has played once. The method gets the tween.
    Event<> onFinished;
    Ref<SceneObject> eventReceiver;
    std::string callWhenFinished;

protected:
    virtual void step(float factor, bool isFinished) = 0;

    void update() override;
    void onDisable() override;

private:
    void restart(float seconds);
    void finish();

    float m_progress = 0;
    float m_waited = 0;
    bool m_isForward = true;
};

ENUM_NAMES(WidgetTween::Method, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut);
ENUM_NAMES(WidgetTween::Style, Once, Loop, PingPong);

} // namespace platform
