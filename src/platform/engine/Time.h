#pragma once

#include <cstdint>

namespace platform {

class Clock;
class DateTime;

/// The frame's time, and the clock. Times are in seconds.
class Time {
public:
    /// The length of this frame, with and without the scale. A long stall counts as a third of a second.
    static float delta();
    static float unscaledDelta();

    /// The sum of delta() since the start, and since the last scene load.
    static float gameTime();
    static float sinceSceneLoad();

    static float scale();
    static void setScale(float scale);

    static int frameCount();

    /// Real time since the start, which runs on while the app is paused. This and the dates suit any thread.
    static float realTime();
    static double preciseRealTime();
    static double unixSeconds();
    static DateTime utcNow();

private:
    friend class Engine;
    friend class World;

    static void restart(const Clock& clock);
    static void beginFrame();
    static void markSceneLoad();
};

} // namespace platform
