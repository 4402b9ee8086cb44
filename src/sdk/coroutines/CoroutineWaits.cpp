/*
 * Implements a wait on a dispatcher timer and one that is ended by hand.
 */
#include "sdk/coroutines/CoroutineWaits.h"

#include <utility>

namespace sdk {

void Wait::Cancel()
{
    if (timer && !*done)
        timer->Cancel();
}

void Wait::NotifyWhenDone(Action callback, IThreadDispatcher& threadDispatcher)
{
    // The timer's callback shares the done flag, so it does not need the Wait itself to be alive.
    timer = threadDispatcher.StartTimer(timeInSeconds, [done = done, callback = std::move(callback)] {
        *done = true;
        callback();
    });
}

void WaitForNotify::Notify()
{
    notified = true;
    // The list is emptied before the calls, so each callback runs once and may add new ones.
    for (const Action& callback : std::exchange(callbacks, {}))
        callback();
}

} // namespace sdk
