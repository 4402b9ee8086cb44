#pragma once

#include "platform/base/DateTime.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace economy {

/// The base of the library's background tasks: each waits, runs one cycle of its work, and waits again for as long as
/// it runs, and keeps its place in the schedule while the app is in the background.
///
/// Intervals come in as milliseconds and are kept as whole seconds.
class PeriodicTask : public platform::Component {
public:
    /// The tag of every line the task writes: its class's full name.
    const std::string LOG_TAG;

    /// Seconds. A new value takes effect at the routine's next wait.
    int64_t interval() const { return intervalSeconds; }
    void setInterval(int64_t seconds) { intervalSeconds = seconds; }

    bool isRunning() const { return running; }
    bool isDisabled() const { return disabled; }

    /// Starts the routine again from the beginning: the first cycle after that many seconds, or after one interval
    /// for a negative delay. A task whose interval is not above zero does not start.
    void StartTask(int64_t delayBeforeFirst);
    void StopTask();
    /// Milliseconds; a running task starts over at once with the new interval.
    virtual void ResetInterval(int64_t interval);
    /// Holds the schedule while the app is away, remembering when the next cycle was due.
    void DisableTask();
    /// Picks the schedule up where it was held; only a task that was running when it was held starts again.
    void ReenableTask();

protected:
    PeriodicTask(std::string logTag, int64_t interval);

    /// One cycle of the task's work.
    virtual void TaskToRun() = 0;

    /// Outside developer mode, an interval below the floor is raised to it, with the warning.
    int64_t AtLeast(int64_t interval, int64_t floor, const char* warning) const;
    /// Whole seconds of a span in milliseconds, toward zero.
    static int64_t ToSeconds(int64_t milliseconds) { return milliseconds / 1000; }

private:
    platform::Routine Task(int64_t delay);

    platform::Shared<platform::RunningRoutine> task;
    platform::DateTime lastFireTime;
    platform::DateTime nextFireTime;
    bool running = false;
    bool disabled = false;
    /// Whether the task ran when it was disabled, or was started while disabled, so that re-enabling does not start a
    /// task that was never started or was stopped meanwhile.
    bool runningWhenDisabled = false;
    std::mutex taskLock;
    int64_t intervalSeconds;
};

} // namespace economy
