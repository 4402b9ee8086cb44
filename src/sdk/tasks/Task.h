#pragma once

#include "sdk/tasks/TaskBase.h"

#include <type_traits>

namespace sdk {

template <typename T = void>
class Task;

template <typename T = bool>
class TaskCompletionSource;

namespace detail {

/// Calls a continuation with what it asks for: the antecedent, the antecedent's value, or nothing.
template <typename T, typename F>
auto invokeContinuation(F& callback, const Task<T>& task)
{
    if constexpr (std::is_invocable_v<F&, const Task<T>&>)
        return callback(task);
    else if constexpr (std::is_invocable_v<F&>)
        return callback();
    else
        return callback(task.Result());
}

template <typename T, typename F>
using Returned = decltype(invokeContinuation(std::declval<F&>(), std::declval<const Task<T>&>()));

template <typename R>
using TaskOf = std::conditional_t<std::is_base_of_v<TaskBase, R>, R, Task<R>>;

} // namespace detail

/// A shared handle to the outcome of an asynchronous operation. `Task<>` has no value, and any task converts to it.
///
/// A continuation runs inline on the thread that completes the task, or at once when the task is completed. It takes
/// the task, the task's value or nothing, and returns nothing, a value or a further task; the returned task carries
/// that outcome, or what the continuation threw.
template <typename T>
class Task : public TaskBase {
    using Here = std::source_location;

    template <typename F>
    using Next = detail::TaskOf<detail::Returned<T, F>>;

public:
    Task() = default;

    explicit(!std::is_void_v<T>) Task(const TaskBase& task)
        : TaskBase(task)
    {
    }

    /// The value. Throws an AggregateException after a fault or a cancellation, and waits for an unfinished task.
    template <typename Value = T>
        requires(!std::is_void_v<Value>)
    const Value& Result() const
    {
        if (const Value* value = std::any_cast<Value>(&TaskCore::value(*this)))
            return *value;

        // Marshalled from a task of another type.
        if constexpr (std::is_default_constructible_v<Value>) {
            static const Value defaultValue{};
            return defaultValue;
        } else {
            TaskCore::throwMissingValue();
        }
    }

    /// Runs the callback whatever the outcome.
    template <typename F>
    Next<F> Callback(F callback, Here here = Here::current()) const
    {
        return chain({.origin = here}, std::move(callback));
    }

    /// Runs the callback after success, and passes a fault or a cancellation on.
    template <typename F>
    Next<F> CallbackOrForwardErrors(F callback, Here here = Here::current()) const
    {
        return chain({.origin = here, .forwardsErrors = true}, std::move(callback));
    }

    /// The forms with a target complete it with the outcome, unless the callback did so itself, and return its task.
    template <typename U, typename F>
    Task<U> CallbackOrForwardErrors(
        const TaskCompletionSource<U>& target, F callback, Here here = Here::current()) const
    {
        return CallbackOrForwardErrors(std::move(callback), here).into(target);
    }

    template <typename F>
    Next<F> CallbackAndForwardErrors(F callback, Here here = Here::current()) const
    {
        return CallbackOrForwardErrors(std::move(callback), here);
    }

    template <typename U, typename F>
    Task<U> CallbackAndForwardErrors(
        const TaskCompletionSource<U>& target, F callback, Here here = Here::current()) const
    {
        return CallbackOrForwardErrors(target, std::move(callback), here);
    }

    /// CallbackOrForwardErrors that also logs the fault or cancellation under the name `loggedIfErrors`.
    template <typename F>
    Next<F> CallbackOrLogErrors(
        Logger& logger, std::string loggedIfErrors, F callback, Here here = Here::current()) const
    {
        return chain({here, true, &logger, std::move(loggedIfErrors)}, std::move(callback));
    }

    template <typename U, typename F>
    Task<U> CallbackOrLogErrors(Logger& logger, std::string loggedIfErrors, const TaskCompletionSource<U>& target,
        F callback, Here here = Here::current()) const
    {
        return CallbackOrLogErrors(logger, std::move(loggedIfErrors), std::move(callback), here).into(target);
    }

    /// CallbackOrLogErrors for a task of a result: a failed result is logged too, and ends the chain with false.
    template <typename F>
    Task<bool> CallbackOrLogIfUnsuccessful(
        Logger& logger, std::string loggedIfErrors, F callback, Here here = Here::current()) const
    {
        const auto isSuccessful = [](const TaskBase& task) { return Task(task).Result().IsSuccessful(); };
        const Task<> chained =
            chain({here, true, &logger, std::move(loggedIfErrors), isSuccessful}, std::move(callback));
        return Task<bool>(chained);
    }

    template <typename F>
    Task<bool> CallbackOrLogIfUnsuccessful(Logger& logger, std::string loggedIfErrors,
        const TaskCompletionSource<bool>& target, F callback, Here here = Here::current()) const
    {
        return CallbackOrLogIfUnsuccessful(logger, std::move(loggedIfErrors), std::move(callback), here).into(target);
    }

    /// The same outcome, with a fault or a cancellation logged.
    Task LogIfAnyErrors(Logger& logger, std::string loggedIfErrors, Here here = Here::current()) const
    {
        return CallbackOrLogErrors(logger, std::move(loggedIfErrors), [](const Task& task) { return task; }, here);
    }

    /// Calls `action(task, timedOut)` once, at the completion or after the time-out (0 or less is none). The returned
    /// task mirrors this one, or is canceled by the time-out.
    template <typename F>
    Task<> CallbackWithTimeout(F action, float timeoutSeconds, Here here = Here::current()) const
    {
        auto typed = [action = std::move(action)](
                         const TaskBase& task, bool timedOut) mutable { action(Task(task), timedOut); };
        return TaskCore::continueWithTimeout(*this, std::move(typed), timeoutSeconds, here);
    }

    /// Delivers this task, whatever its outcome, when it completes in time; is canceled otherwise.
    Task<Task> Timeout(const platform::TimeSpan& duration) const
    {
        return Task<Task>(
            TaskCore::timeout(*this, duration, [](const TaskBase& task) { return std::any(Task(task)); }));
    }

    /// The plain continuation, which is never traced.
    template <typename F>
    Task<> ContinueWith(F action, TaskContinuationOptions = {}) const
    {
        return chain({}, [action = std::move(action)](const Task& task) mutable { action(task); });
    }

    /// ContinueWith with a value. A task as the value is not followed.
    template <typename F>
    Task<detail::Returned<T, F>> ContinueWithGeneric(F function, TaskContinuationOptions = {}) const
    {
        auto body = [function = std::move(function)](const TaskBase& task) mutable {
            return std::any(detail::invokeContinuation(function, Task(task)));
        };
        return Task<detail::Returned<T, F>>(TaskCore::continueWith(*this, {}, std::move(body)));
    }

private:
    template <typename>
    friend class Task;

    template <typename F>
    Next<F> chain(ContinuationRule rule, F callback) const
    {
        using Returned = detail::Returned<T, F>;
        auto body = [callback = std::move(callback)](const TaskBase& task) mutable -> std::any {
            if constexpr (std::is_void_v<Returned>) {
                detail::invokeContinuation(callback, Task(task));
                return true;
            } else if constexpr (std::is_base_of_v<TaskBase, Returned>) {
                return TaskBase(detail::invokeContinuation(callback, Task(task)));
            } else {
                return detail::invokeContinuation(callback, Task(task));
            }
        };
        return Next<F>(TaskCore::continueWith(*this, std::move(rule), std::move(body)));
    }

    template <typename U>
    Task<U> into(const TaskCompletionSource<U>& target) const
    {
        static_assert(std::is_same_v<T, U> || (std::is_void_v<T> && std::is_same_v<U, bool>),
            "The callback must give what the target holds");
        TaskCore::forward(target.Task(), *this);
        return target.Task();
    }
};

/// The producing side of a task. Copies complete the same task, so capture it by value; a second completion throws.
template <typename T>
class TaskCompletionSource {
public:
    const sdk::Task<T>& Task() const { return task; }

    void SetResult(T value) const { TaskCore::SetResult(task, std::move(value)); }
    void SetCanceled() const { TaskCore::SetCanceled(task); }
    void SetException(const ExceptionPtr& exception) const { TaskCore::SetException(task, exception); }

    /// Copies a completed task's outcome. A value of another type arrives as T's default.
    void MarshalResults(const TaskBase& source) const { TaskCore::marshal(task, source); }

private:
    sdk::Task<T> task{TaskCore::createPending()};
};

/// The factories of tasks. Delay and the combinators join them in Delay.h and Combinators.h.
namespace Tasks {

Task<> CompletedTask();

template <typename T>
Task<T> FromResult(T value)
{
    const TaskCompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.Task();
}

template <typename T = void>
Task<T> FromException(const ExceptionPtr& exception)
{
    const Task<T> task(TaskCore::createPending());
    TaskCore::SetException(task, exception);
    return task;
}

} // namespace Tasks

} // namespace sdk
