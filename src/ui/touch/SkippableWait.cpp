/*
 * Waits frame by frame until the time runs out or a tap sets the flag that later waits share.
 */
#include "ui/touch/SkippableWait.h"

#include "core/time/GameTimer.h"
#include "ui/touch/TouchInput.h"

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
