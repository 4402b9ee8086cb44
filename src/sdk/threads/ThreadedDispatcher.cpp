/*
 * Starts timers that post their actions to the dispatcher through Invoke, and keeps them alive
 * while they are armed.
 */
#include "sdk/threads/ThreadedDispatcher.h"

#include "sdk/threads/ThreadedTimer.h"
#include "sdk/threads/TimerHeartBeat.h"

namespace sdk {

std::shared_ptr<ITimer> ThreadedDispatcher::StartTimer(float delaySeconds, Action action)
{
    // The dispatcher owns the timer, so a strong pointer here would form a cycle.
    const auto post = [weak = std::weak_ptr(shared_from_this()), action = std::move(action)] {
        if (const auto self = weak.lock())
            self->Invoke(action);
    };
    const auto timer = std::make_shared<ThreadedTimer>(delaySeconds, post);

    const std::lock_guard lock(timersMutex);
    // Sweeps out timers that only this list holds and that are idle.
    std::erase_if(timers, [](const auto& kept) { return kept.use_count() == 1 && kept->isIdle(); });
    timers.push_back(timer);
    return timer;
}

std::shared_ptr<IHeartBeat> ThreadedDispatcher::GenerateHeartBeat()
{
    constexpr float heartBeatSeconds = 0.1f;
    return TimerHeartBeat::create(shared_from_this(), heartBeatSeconds);
}

} // namespace sdk
