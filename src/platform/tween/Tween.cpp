/*
 * Drives a motion on a scene object as a component that moves on with each update. A tween waits
 * out its delay, lets the motion read its start, applies eased progress until the lap is over, and
 * then ends or starts another lap. Taking over cancels conflicting tweens on the same object.
 * Callbacks may stop the tween, so its phase is checked again after them.
 */
#include "platform/tween/Tween.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "platform/tween/Motion.h"

#include <cmath>

namespace platform {

REGISTER_COMPONENT(Tween, Component);

Ref<Tween> Tween::launch(Target object, Shared<Motion> motion, TweenOptions options)
{
    const Ref<Tween> tween = object->addComponent<Tween>();
    tween->motion = std::move(motion);
    tween->options = std::move(options);

    // At once, or an older tween would move the object again before this one reads where it is.
    if (tween->options.delay <= 0)
        tween->replaceRivals();
    return tween;
}

List<Ref<Tween>> Tween::liveTweensOf(Target object, bool includeChildren)
{
    if (!object)
        return {};
    auto tweens =
        includeChildren ? object->componentsInChildren<Tween>(Include::Inactive) : object->components<Tween>();
    // `cancel` marks a tween as ended before destroying it, so one that the object still lists is
    // left out here.
    std::erase_if(tweens, [](const Ref<Tween>& tween) { return tween->hasEnded(); });
    return tweens;
}

void Tween::stop(Target object, bool includeChildren)
{
    for (const Ref<Tween>& tween : liveTweensOf(object, includeChildren))
        tween->cancel();
}

void Tween::pause(Target object, bool includeChildren)
{
    for (const Ref<Tween>& tween : liveTweensOf(object, includeChildren))
        tween->isPaused = true;
}

void Tween::resume(Target object, bool includeChildren)
{
    for (const Ref<Tween>& tween : liveTweensOf(object, includeChildren))
        tween->isPaused = false;
}

int Tween::count(Target object)
{
    return liveTweensOf(object, false).count();
}

void Tween::cancel()
{
    // The object stays where the motion last put it, and `onComplete` is not called from here.
    phase = Phase::Ended;
    destroy(Ref<Component>(this));
}

void Tween::update()
{
    // The copy of a moving object gets a tween with nothing to do.
    if (!motion)
        cancel();
    if (hasEnded() || isPaused)
        return;

    // A paused tween does not get this far, so its delay stands still too.
    elapsed += options.realTime ? Time::unscaledDelta() : Time::delta();
    if (phase == Phase::Delayed && elapsed >= options.delay)
        begin();
    if (isRunning())
        advance();
}

void Tween::replaceRivals()
{
    for (const Ref<Tween>& other : liveTweensOf(sceneObject(), false)) {
        // A rival without a delay counts even before its first update. One still waiting out its
        // delay is spared, and replaces its own rivals in `begin`.
        const bool isUnderWay = other->isRunning() || other->options.delay <= 0;
        if (other == this || !other->motion || !isUnderWay || !other->motion->conflictsWith(*motion))
            continue;
        // A motion that has not begun has nothing to yield.
        if (other->isRunning())
            other->motion->yield();
        other->cancel();
    }
}

void Tween::begin()
{
    if (options.delay > 0)
        replaceRivals();

    const float distance = motion->begin(sceneObject());
    // With a speed, the distance sets the time: 100 at a speed of 50 lasts 2.
    duration = options.speed > 0 ? distance / options.speed : options.time;
    // Time past the delay counts towards the first lap: 0.6 after a delay of 0.5 starts it at 0.1.
    elapsed -= std::fmax(options.delay, 0.0f);
    phase = Phase::Running;
    if (options.onStart)
        options.onStart();
}

void Tween::advance()
{
    // A duration of 0 is over at once, which also avoids dividing by it.
    const bool isLapOver = elapsed >= duration;
    const float progress = isLapOver ? 1 : elapsed / duration;

    // A fault in a callback must not keep the tween, and whatever waits for it, from ending.
    guarded("Tween", [&] {
        motion->apply(eased(options.ease, isReturning ? 1 - progress : progress));
        if (options.onUpdate && isRunning())
            options.onUpdate();
    });
    if (isLapOver && isRunning())
        completeLap();
}

void Tween::completeLap()
{
    // Ending comes before `onComplete`, so the callback no longer finds this tween among the live
    // ones.
    if (options.loop == TweenLoop::None)
        cancel();
    // The overrun carries into the next lap: 1.1 of a duration of 1 leaves 0.1.
    elapsed = duration > 0 ? std::fmod(elapsed, duration) : 0;
    isReturning = options.loop == TweenLoop::PingPong && !isReturning;
    if (options.onComplete)
        options.onComplete();
}

} // namespace platform
