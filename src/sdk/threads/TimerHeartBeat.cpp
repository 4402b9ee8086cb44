/*
 * Turns the ticks of a repeating timer thread into HeartBeat signals raised through the
 * dispatcher's Invoke.
 */
#include "sdk/threads/TimerHeartBeat.h"

#include "sdk/threads/TimerThread.h"

namespace sdk {

std::shared_ptr<TimerHeartBeat> TimerHeartBeat::create(
    std::weak_ptr<IThreadDispatcher> threadDispatcher, float delaySeconds)
{
    auto heartBeat = std::make_shared<TimerHeartBeat>();
    // Weak, because the heart beat owns the timer that holds this function.
    const auto beat = [weak = std::weak_ptr(heartBeat)] {
        // A beat that was queued earlier raises nothing once the timer is disarmed and idle.
        if (const auto self = weak.lock(); self && !self->timer->isIdle())
            self->HeartBeat.raise();
    };
    heartBeat->timer = std::make_unique<TimerThread>(TimerThread::Mode::Repeating, [threadDispatcher, beat] {
        if (const auto dispatcher = threadDispatcher.lock())
            dispatcher->Invoke(beat);
    });
    heartBeat->timer->arm(delaySeconds);
    return heartBeat;
}

TimerHeartBeat::TimerHeartBeat() = default;
TimerHeartBeat::~TimerHeartBeat() = default;

void TimerHeartBeat::Dispose()
{
    timer->disarm();
}

} // namespace sdk
