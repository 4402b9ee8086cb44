#pragma once

#include "sdk/util/ExceptionPtr.h"

#include <any>
#include <functional>
#include <source_location>

namespace platform {
class TimeSpan;
}

namespace sdk {

class Logger;
struct TaskState;

enum class TaskStatus {
    Canceled,
    Created,
    Faulted,
    RanToCompletion,
    Running,
    WaitingForActivation,
    WaitingForChildrenToComplete,
    WaitingToRun,
};

/// Accepted by ContinueWith and ignored: every continuation runs inline, whatever the outcome.
enum class TaskContinuationOptions {
    None = 0,
    PreferFairness = 1,
    LongRunning = 2,
    AttachedToParent = 4,
    NotOnRanToCompletion = 0x10000,
    NotOnFaulted = 0x20000,
    NotOnCanceled = 0x40000,
    OnlyOnRanToCompletion = NotOnFaulted | NotOnCanceled,
    OnlyOnFaulted = NotOnRanToCompletion | NotOnCanceled,
    OnlyOnCanceled = NotOnRanToCompletion | NotOnFaulted,
    ExecuteSynchronously = 0x80000,
};

/// A task with its value's type left out. All the work happens here, so that Task<T> is only a few casts.
class TaskBase {
public:
    static constexpr int DELAY_INDEFINITE_WAIT_MILLISECONDS = -1;
    static constexpr int WAIT_INDEFINITE_WAIT_MILLISECONDS = -1;

    /// False for a default-made handle, which stands for no task.
    explicit operator bool() const { return state != nullptr; }
    bool operator==(const TaskBase&) const = default;

    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::WaitingForActivation; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

    /// The fault as an AggregateException, or none. Reading it marks the fault as observed.
    ExceptionPtr Exception() const;

    /// Blocks the main thread, stepping the engine routines by hand, and tells whether the task succeeded in time.
    /// Throws an AggregateException when the task faults or is canceled.
    bool Wait(int millisecondsTimeout) const;
    bool Wait(platform::TimeSpan timeout) const;

    /// Wait without its exceptions.
    void SafeWait(int millisecondsTimeout) const;
    void SafeWait(platform::TimeSpan timeout) const;

private:
    friend struct TaskCore;

    std::shared_ptr<TaskState> state;
};

/// When a continuation runs, and what becomes of an antecedent that did not succeed.
struct ContinuationRule {
    /// The place that attached it, which names it in callback traces. ContinueWith leaves it out and is not traced.
    std::source_location origin;
    bool forwardsErrors = false;
    Logger* logger = nullptr;
    std::string loggedIfErrors;
    bool (*isSuccessful)(const TaskBase&) = nullptr;
};

/// The untyped operations behind the task templates. Nothing outside sdk/tasks needs them.
struct TaskCore {
    /// A continuation's callback. A TaskBase as its value is followed to its end.
    using Body = std::function<std::any(const TaskBase&)>;

    static TaskBase createPending();
    static void SetResult(const TaskBase& task, std::any value);
    static void SetCanceled(const TaskBase& task);
    static void SetException(const TaskBase& task, const ExceptionPtr& exception);

    /// The value, once the task has one; throws as Task<T>::Result does.
    static const std::any& value(const TaskBase& task);
    [[noreturn]] static void throwMissingValue();

    /// Calls `action` when the task is completed, or now if it is. The action must not throw.
    static void whenCompleted(const TaskBase& task, std::function<void(const TaskBase&)> action);

    static TaskBase continueWith(const TaskBase& task, ContinuationRule rule, Body body);
    static TaskBase continueWithTimeout(const TaskBase& task, std::function<void(const TaskBase&, bool)> action,
        float timeoutSeconds, std::source_location origin);

    /// Succeeds with `wrap(task)` when the task completes in time, and is canceled otherwise.
    static TaskBase timeout(
        const TaskBase& task, const platform::TimeSpan& duration, std::any (*wrap)(const TaskBase&));

    static void marshal(const TaskBase& target, const TaskBase& source);

    /// Marshals `source` into `target` when it completes, unless the target was completed before.
    static void forward(const TaskBase& target, const TaskBase& source);

    static TaskState& stateOf(const TaskBase& task);
};

} // namespace sdk
