#include "sdk/tasks/TaskBase.h"

#include "sdk/tasks/AggregateException.h"
#include "sdk/tasks/QTaskExtensions.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tasks/TaskScheduler.h"
#include "sdk/tasks/TaskState.h"
#include "sdk/util/Action.h"
#include "sdk/util/Stopwatch.h"

namespace sdk {

namespace {

std::string nameOfFinal(TaskStatus status)
{
    if (status == TaskStatus::Canceled)
        return "Canceled";
    return status == TaskStatus::Faulted ? "Faulted" : "RanToCompletion";
}

struct Outcome {
    TaskStatus status;
    std::any value;
    ExceptionPtr fault;
};

// Takes the task by value, because a continuation may drop the handle through which it was completed.
void Process(TaskBase task, Outcome outcome, const char* refusal)
{
    TaskState& state = TaskCore::stateOf(task);
    std::vector<std::function<void(const TaskBase&)>> continuations;
    {
        const std::lock_guard lock(state.mutex);
        if (task.IsCompleted())
            throw InvalidOperationException(refusal + nameOfFinal(task.Status()));
        state.internalResult = std::move(outcome.value);
        state.faultException = std::move(outcome.fault);
        state.internalStatus = outcome.status;
        continuations.swap(state.continuationActions);
    }
    for (const auto& continuation : continuations)
        continuation(task);
}

void throwUnlessSuccessful(const TaskBase& task, const char* ifFaulted, const char* ifCanceled)
{
    if (task.IsFaulted())
        throw AggregateException(ifFaulted, firstInnerError(task));
    if (task.IsCanceled())
        throw AggregateException(ifCanceled, TaskCanceledException(task));
}

} // namespace

TaskState::~TaskState()
{
    if (faultException && !exceptionObserved) {
        runGuarded(
            "An unobserved-fault handler", [this] { TaskScheduler::RaiseUnobservedTaskException({faultException}); });
    }
}

TaskStatus TaskBase::Status() const
{
    return TaskCore::stateOf(*this).internalStatus;
}

ExceptionPtr TaskBase::Exception() const
{
    if (!IsFaulted())
        return nullptr;
    state->exceptionObserved = true;
    return state->faultException;
}

bool TaskBase::Wait(int millisecondsTimeout) const
{
    if (millisecondsTimeout < WAIT_INDEFINITE_WAIT_MILLISECONDS)
        throw ArgumentOutOfRangeException("non valid delay less than negative one", "millisecondsTimeout");

    const bool isLimited = millisecondsTimeout != WAIT_INDEFINITE_WAIT_MILLISECONDS;
    const Stopwatch waited;
    while (!IsCompleted()) {
        QTaskExtensions::PumpEngineCoroutines();
        if (isLimited && !IsCompleted() && waited.elapsedMilliseconds() > millisecondsTimeout)
            return false;
    }
    throwUnlessSuccessful(*this, "The task faulted while waiting for it to finish.",
        "The task was canceled while waiting for it to finish.");
    return true;
}

bool TaskBase::Wait(platform::TimeSpan timeout) const
{
    return Wait(wholeMilliseconds(timeout));
}

void TaskBase::SafeWait(int millisecondsTimeout) const
{
    try {
        Wait(millisecondsTimeout);
    } catch (const std::exception&) {
        // The caller asked not to hear of it.
    }
}

void TaskBase::SafeWait(platform::TimeSpan timeout) const
{
    SafeWait(wholeMilliseconds(timeout));
}

TaskState& TaskCore::stateOf(const TaskBase& task)
{
    if (!task.state)
        throw InvalidOperationException("There is no task.");
    return *task.state;
}

TaskBase TaskCore::createPending()
{
    TaskBase task;
    task.state = std::make_shared<TaskState>();
    return task;
}

void TaskCore::SetResult(const TaskBase& task, std::any value)
{
    Process(
        task, {.status = TaskStatus::RanToCompletion, .value = std::move(value)}, "Cannot SetResult. Status already: ");
}

void TaskCore::SetCanceled(const TaskBase& task)
{
    Process(task, {.status = TaskStatus::Canceled}, "Cannot Cancel. Status already: ");
}

void TaskCore::SetException(const TaskBase& task, const ExceptionPtr& exception)
{
    ExceptionPtr fault = exception;
    if (!exception.as<AggregateException>())
        fault = AggregateException("Something went wrong", exception);
    Process(task, {.status = TaskStatus::Faulted, .fault = fault}, "Cannot SetException. Status already: ");
}

const std::any& TaskCore::value(const TaskBase& task)
{
    if (!task.IsCompleted())
        task.Wait(TaskBase::WAIT_INDEFINITE_WAIT_MILLISECONDS);
    throwUnlessSuccessful(task, "Attempted to retrieve Result from a faulted task.",
        "Attempted to retrieve Result from a canceled task.");
    return task.state->internalResult;
}

void TaskCore::throwMissingValue()
{
    throw InvalidOperationException("The task completed without a value of its type.");
}

void TaskCore::whenCompleted(const TaskBase& task, std::function<void(const TaskBase&)> action)
{
    TaskState& state = stateOf(task);
    {
        const std::lock_guard lock(state.mutex);
        if (!task.IsCompleted()) {
            state.continuationActions.push_back(std::move(action));
            return;
        }
    }
    action(TaskBase(task));
}

} // namespace sdk
