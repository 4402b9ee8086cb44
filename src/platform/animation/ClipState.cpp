/*
 * Moves a clip's time on by its own speed, works out which events that step passed, and maps the
 * growing time to the frame to show.
 */
#include "platform/animation/ClipState.h"

#include "platform/math/Scalar.h"

#include <cmath>

namespace platform {

ClipState::ClipState(Shared<const AnimationClip> clip)
    : wrapMode(clip->wrapMode)
    , m_clip(std::move(clip))
{
}

float ClipState::fraction() const
{
    switch (wrapMode) {
    case WrapMode::Loop:
        return wrap(normalizedTime(), 1);
    case WrapMode::PingPong:
        return pingPong(normalizedTime(), 1);
    default:
        return clamp01(normalizedTime());
    }
}

bool ClipState::hasPlayedThrough() const
{
    return !repeats() && (speed < 0 ? time <= 0 : time >= length());
}

List<AnimationEvent> ClipState::advance(float seconds)
{
    const float from = time;
    time += seconds * speed;
    if (time <= from || m_clip->events.empty())
        return {};

    // A ping-pong lap is there and back, so events come up only on the way out.
    const float period = wrapMode == WrapMode::PingPong ? 2 * length() : length();
    // In a loop of length 2, going from 1.9 to 2.3 covers laps 0 and 1. An event at 0.2 then has
    // moments 0.2, already past, and 2.2, which is given.
    const int firstLap = repeats() ? static_cast<int>(std::fmax(from / period - 1, 0)) : 0;
    const int lastLap = repeats() ? static_cast<int>(time / period) : 0;

    List<AnimationEvent> passed;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : m_clip->events) {
            const float moment = static_cast<float>(lap) * period + event.time;
            const bool isAtVeryStart = from == 0 && moment == 0;
            if ((moment > from || isAtVeryStart) && moment <= time)
                passed.push_back(event);
        }
    }
    return passed;
}

} // namespace platform
