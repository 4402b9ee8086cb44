/*
 * Runs one thread that sleeps until its interval passes or its settings change, then runs the
 * action without holding the lock. Arming, disarming and quitting change the shared state under
 * the mutex and wake the thread.
 */
#include "sdk/threads/TimerThread.h"

#include "sdk/util/Exception.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace sdk {

struct TimerThread::State {
    using Interval = std::optional<std::chrono::milliseconds>;

    void run()
    {
        std::unique_lock lock(mutex);
        while (!isQuitting) {
            // Counting changes, instead of comparing intervals, lets a new arm with the same
            // interval restart the wait.
            const auto wasChanged = [this, seen = changeCount] { return isQuitting || changeCount != seen; };
            if (!interval)
                changed.wait(lock, wasChanged);
            else if (!changed.wait_for(lock, *interval, wasChanged))
                fire(lock);
        }
    }

    void fire(std::unique_lock<std::mutex>& lock)
    {
        // Cleared before the action runs, so that an action which arms the timer again is not
        // undone.
        if (mode == Mode::Once)
            interval.reset();
        isFiring = true;
        // Unlocked so that the action can call arm, disarm or isIdle. A repeating interval starts
        // again only after the action returns: 100 ms with a 30 ms action gives a tick about every
        // 130 ms.
        lock.unlock();
        runGuarded("A timer's action", action);
        lock.lock();
        isFiring = false;
    }

    void setInterval(Interval newInterval)
    {
        const std::lock_guard lock(mutex);
        interval = newInterval;
        ++changeCount;
        changed.notify_one();
    }

    const Mode mode;
    const Action action;
    std::mutex mutex;
    std::condition_variable changed;
    Interval interval;
    int changeCount = 0;
    bool isFiring = false;
    bool isQuitting = false;
};

TimerThread::TimerThread(Mode mode, Action action)
    : state(std::make_shared<State>(mode, std::move(action)))
    , thread([state = state] { state->run(); })
{
}

TimerThread::~TimerThread()
{
    {
        const std::lock_guard lock(state->mutex);
        state->isQuitting = true;
    }
    state->changed.notify_one();

    // The action may drop the timer's last owner, and a thread cannot wait for itself.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

void TimerThread::arm(float seconds)
{
    const float milliseconds = seconds * 1000;
    // The negated test also rejects NaN, and the upper bound keeps the cast to int in range. For
    // example, 0.0005 s gives 0.5 and throws, while 0.0015 s is cut to 1 ms.
    if (!(milliseconds >= 1 && milliseconds < static_cast<float>(std::numeric_limits<int>::max())))
        throw ArgumentException("A timer's interval must be at least one millisecond.", "seconds");
    state->setInterval(std::chrono::milliseconds(static_cast<int>(milliseconds)));
}

void TimerThread::disarm()
{
    state->setInterval(std::nullopt);
}

bool TimerThread::isIdle() const
{
    const std::lock_guard lock(state->mutex);
    return !state->interval && !state->isFiring;
}

} // namespace sdk
