/*
 * Runs jobs in order on one worker thread, which takes the whole queue as a batch each time it
 * wakes. Invoke fills the queue and Dispose empties it; both share its state with the worker under
 * one mutex. The worker holds its own share of the queue, so the queue outlives a dispatcher that
 * is destroyed from one of its jobs.
 */
#include "sdk/threads/SingleThreadDispatcher.h"

#include "sdk/util/Exception.h"

#include <condition_variable>
#include <pthread.h>

namespace sdk {

namespace {

thread_local const void* queueOfThisThread = nullptr;

void raiseThisThreadToHighestPriority()
{
    int policy = 0;
    sched_param parameters{};
    if (pthread_getschedparam(pthread_self(), &policy, &parameters) == 0)
        pthread_setschedprio(pthread_self(), sched_get_priority_max(policy));
}

} // namespace

struct SingleThreadDispatcher::Queue {
    void ConsumerLoop()
    {
        queueOfThisThread = this;
        raiseThisThreadToHighestPriority();
        for (std::vector<Action> batch; takeBatch(batch); batch.clear()) {
            for (const Action& job : batch)
                runGuarded("A dispatched job", job);
        }
    }

    bool takeBatch(std::vector<Action>& batch)
    {
        std::unique_lock lock(mutex);
        hasWork.wait(lock, [this] { return isDisposed || !queuedActions.empty(); });
        if (isDisposed)
            return false;
        // Taking everything frees the full capacity at once: with a `maxCapacity` of 2, two jobs
        // can run as a batch while two more wait, and only the next Invoke blocks.
        batch.swap(queuedActions);
        hasRoom.notify_all();
        return true;
    }

    const size_t maxCapacity;
    std::mutex mutex;
    std::condition_variable hasWork;
    std::condition_variable hasRoom;
    std::vector<Action> queuedActions;
    bool isDisposed = false;
};

SingleThreadDispatcher::SingleThreadDispatcher(int maxCapacity)
    : queue(std::make_shared<Queue>(maxCapacity))
{
    // With a capacity of zero, Invoke would wait for room that never comes.
    if (maxCapacity < 1)
        throw ArgumentOutOfRangeException("The queue must hold at least one job.", "maxCapacity");
    thread = std::thread([queue = queue] { queue->ConsumerLoop(); });
}

SingleThreadDispatcher::~SingleThreadDispatcher()
{
    SingleThreadDispatcher::Dispose();

    // A job may drop the dispatcher's last owner, and a thread cannot wait for itself.
    if (queueOfThisThread == queue.get())
        thread.detach();
    WaitToFinish();
}

void SingleThreadDispatcher::Invoke(Action action)
{
    // A job that invokes another runs it in place; waiting for room here would block the only
    // thread that makes room.
    if (queueOfThisThread == queue.get())
        return action();

    std::unique_lock lock(queue->mutex);
    queue->hasRoom.wait(lock, [this] { return queue->isDisposed || queue->queuedActions.size() < queue->maxCapacity; });
    // A caller that was blocked when Dispose came returns without queuing its job.
    if (queue->isDisposed)
        return;
    queue->queuedActions.push_back(std::move(action));
    queue->hasWork.notify_one();
}

int SingleThreadDispatcher::Count() const
{
    const std::lock_guard lock(queue->mutex);
    return static_cast<int>(queue->queuedActions.size());
}

void SingleThreadDispatcher::Dispose()
{
    // Declared before the lock, so the dropped jobs are destroyed after the mutex is released.
    std::vector<Action> dropped;
    const std::lock_guard lock(queue->mutex);
    queue->isDisposed = true;
    dropped.swap(queue->queuedActions);
    queue->hasWork.notify_one();
    queue->hasRoom.notify_all();
}

void SingleThreadDispatcher::WaitToFinish()
{
    if (thread.joinable())
        thread.join();
}

} // namespace sdk
