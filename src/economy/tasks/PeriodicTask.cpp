#include "economy/tasks/PeriodicTask.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(PeriodicTask, platform::Component);

using platform::DateTime;
using platform::Time;

namespace {

DateTime localNow()
{
    return Time::utcNow().toLocalTime();
}

} // namespace

PeriodicTask::PeriodicTask(std::string logTag, int64_t interval)
    : LOG_TAG(std::move(logTag))
    , intervalSeconds(ToSeconds(interval))
{
}

platform::Routine PeriodicTask::Task(int64_t delay)
{
    co_yield platform::WaitSeconds{static_cast<float>(delay)};
    while (true) {
        lastFireTime = localNow();
        TaskToRun();
        co_yield platform::WaitSeconds{static_cast<float>(intervalSeconds)};
    }
}

void PeriodicTask::StartTask(int64_t delayBeforeFirst)
{
    StopTask();
    if (intervalSeconds <= 0) {
        EconomyLog::w(LOG_TAG, "Interval less than 0, not starting");
        return;
    }
    const int64_t firstDelay = delayBeforeFirst >= 0 ? delayBeforeFirst : intervalSeconds;
    task = startRoutine(Task(firstDelay));
    running = true;
    if (disabled)
        runningWhenDisabled = true;
    EconomyLog::i(LOG_TAG, "Task initialized with interval of " + std::to_string(intervalSeconds) + " seconds");
}

void PeriodicTask::StopTask()
{
    if (task) {
        stopRoutine(task);
        task = nullptr;
        EconomyLog::i(LOG_TAG, "Task stopped");
    }
    running = false;
    runningWhenDisabled = false;
}

void PeriodicTask::ResetInterval(int64_t interval)
{
    intervalSeconds = ToSeconds(interval);
    if (running) {
        StopTask();
        StartTask(0);
    }
}

int64_t PeriodicTask::AtLeast(int64_t interval, int64_t floor, const char* warning) const
{
    if (EconomyConfiguration::GetInstance().IsDeveloperMode() || interval >= floor)
        return interval;
    EconomyLog::w(LOG_TAG, warning);
    return floor;
}

void PeriodicTask::DisableTask()
{
    const std::lock_guard lock(taskLock);
    const platform::TimeSpan span = platform::TimeSpan::fromSeconds(static_cast<double>(intervalSeconds));
    nextFireTime = (lastFireTime != DateTime() ? lastFireTime : localNow()) + span;
    // Disabling twice must not forget that the task ran before the first time.
    const bool wasRunning = running || (disabled && runningWhenDisabled);
    StopTask();
    runningWhenDisabled = wasRunning;
    disabled = true;
    EconomyLog::i(LOG_TAG, "Disabled task that would have fired at " + nextFireTime.toString());
}

void PeriodicTask::ReenableTask()
{
    const std::lock_guard lock(taskLock);
    if (!disabled)
        return;
    disabled = false;
    const DateTime now = localNow();
    const int64_t delay = nextFireTime <= now ? 0 : static_cast<int64_t>((nextFireTime - now).totalSeconds());
    // A task that was not running when the app went away stays idle: it was never started, or the library stopped it
    // until the account is synced again.
    if (!std::exchange(runningWhenDisabled, false)) {
        EconomyLog::i(LOG_TAG, "Not reenabling a task that was not running");
        return;
    }
    StartTask(delay);
    EconomyLog::i(LOG_TAG, "Reenabled task to fire in " + std::to_string(delay) + " seconds");
}

} // namespace economy
