/*
 * Queues jobs under a mutex until some thread calls ProcessQueue.
 */
#include "sdk/threads/ManualThreadDispatcher.h"

namespace sdk {

// A default thread id equals no running thread, so Invoke then queues every job.
ManualThreadDispatcher::ManualThreadDispatcher(bool invokeOnThisThread)
    : owner(invokeOnThisThread ? std::this_thread::get_id() : std::thread::id())
{
}

void ManualThreadDispatcher::Invoke(Action action)
{
    if (std::this_thread::get_id() == owner)
        return action();

    const std::lock_guard lock(mutex);
    // An empty action is left out because ProcessQueue would take it for the end of the queue.
    if (action)
        queuedActions.push_back(std::move(action));
}

void ManualThreadDispatcher::ProcessQueue()
{
    while (const Action job = takeNext())
        runGuarded("A dispatched job", job);
}

Action ManualThreadDispatcher::takeNext()
{
    const std::lock_guard lock(mutex);
    if (queuedActions.empty())
        return nullptr;
    Action job = std::move(queuedActions.front());
    queuedActions.pop_front();
    return job;
}

} // namespace sdk
