#pragma once

#include "sdk/threads/IThreadDispatcher.h"
#include "sdk/threads/TimerThread.h"

namespace sdk {

/// A one-shot timer whose action runs on a timer thread. It starts at once, and destroying it cancels it.
class ThreadedTimer : public ITimer {
public:
    ThreadedTimer(float delaySeconds, Action action)
        : timer(TimerThread::Mode::Once, std::move(action))
    {
        timer.arm(delaySeconds);
    }

    void Cancel() override { timer.disarm(); }
    void RestartWithTime(float newTime) override { timer.arm(newTime); }
    bool isIdle() const { return timer.isIdle(); }

private:
    TimerThread timer;
};

} // namespace sdk
