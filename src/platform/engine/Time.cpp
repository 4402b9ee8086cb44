/*
 * Keeps frame time apart from real time. beginFrame() reads the clock once and fixes what delta()
 * and gameTime() give until the next frame, while realTime() and the dates ask the clock at each
 * call.
 */
#include "platform/engine/Time.h"

#include "platform/base/DateTime.h"
#include "platform/engine/Clock.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double longestFrame = 1.0 / 3;

// Atomic, unlike `frame`, since real time and the dates may be read from other threads.
std::atomic<const Clock*> source = &Clock::system();
std::atomic<double> startedAt = Clock::system().elapsedSeconds();

struct {
    double began = 0;
    double gameTime = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int count = 0;
} frame;

} // namespace

float Time::delta()
{
    return frame.delta;
}

float Time::unscaledDelta()
{
    return frame.unscaledDelta;
}

float Time::gameTime()
{
    return static_cast<float>(frame.gameTime);
}

float Time::sinceSceneLoad()
{
    return static_cast<float>(frame.gameTime - frame.sceneLoadedAt);
}

float Time::scale()
{
    return frame.scale;
}

void Time::setScale(float scale)
{
    // A negative scale becomes 0, which halts game time. delta() follows only at the next
    // beginFrame().
    frame.scale = std::max(scale, 0.0f);
}

int Time::frameCount()
{
    return frame.count;
}

float Time::realTime()
{
    return static_cast<float>(preciseRealTime());
}

double Time::preciseRealTime()
{
    return source.load()->elapsedSeconds() - startedAt;
}

double Time::unixSeconds()
{
    return source.load()->unixSeconds();
}

DateTime Time::utcNow()
{
    return DateTime::fromUnixSeconds(unixSeconds());
}

void Time::restart(const Clock& clock)
{
    source = &clock;
    startedAt = clock.elapsedSeconds();
    // This also puts the scale back to 1. A `began` of 0 fits, as real time now counts from
    // `startedAt`.
    frame = {};
}

void Time::beginFrame()
{
    const double now = preciseRealTime();
    const double length = std::min(now - frame.began, longestFrame);
    // Stores the uncut time, so a stall is not made up for later: after 2 s the frame counts 1/3
    // s, and at scale 0.5 game time gains 1/6 s.
    frame.began = now;
    frame.unscaledDelta = static_cast<float>(length);
    frame.delta = frame.unscaledDelta * frame.scale;
    frame.gameTime += length * frame.scale;
    ++frame.count;
}

void Time::markSceneLoad()
{
    frame.sceneLoadedAt = frame.gameTime;
}

} // namespace platform
