/*
 * Yields frame by frame until the time is up or a tap is seen, and returns at once if isSkipping
 * is already set.
 */
#include "core/waits/SkippableWait.h"

#include "core/input/TouchInput.h"
#include "core/time/GameTimer.h"

namespace casino {

Routine SkippableWait::wait(float time)
{
    const GameTimer timer(time);
    while (!isSkipping && !timer.isExpired()) {
        isSkipping = TouchInput::didTap;
        co_yield nextFrame;
    }
}

} // namespace casino
