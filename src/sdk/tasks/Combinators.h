#pragma once

#include "sdk/logging/Logger.h"
#include "sdk/tasks/Task.h"

#include <vector>

namespace sdk::Tasks {

/// Completes when all have: faulted with every leaf error if one faulted, else canceled if one was.
Task<> WhenAll(const std::vector<Task<>>& tasks);

/// WhenAll with the values, in the order of the tasks.
template <typename T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks)
{
    const TaskCompletionSource<std::vector<T>> source;
    WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end())).ContinueWith([source, tasks](const Task<>& all) {
        if (all.IsFaulted())
            return source.SetException(all.Exception());
        if (all.IsCanceled())
            return source.SetCanceled();

        std::vector<T> values;
        for (const Task<T>& task : tasks)
            values.push_back(task.Result());
        source.SetResult(std::move(values));
    });
    return source.Task();
}

/// Succeeds with the first task to complete, whatever its outcome.
Task<Task<>> WhenAny(const std::vector<Task<>>& tasks);

/// The winner of an untyped WhenAny, as the typed task it is. A WhenAny that did not succeed is logged before
/// its error is passed on.
template <typename T>
Task<T> TaskWhenAnyCast(const Task<Task<>>& any)
{
    if (any.IsFaulted() || any.IsCanceled())
        Log<Task<>>::Error("Task.TaskWhenAnyCastMethod() was faulted or canceled.");
    return Task<T>(any.Result());
}

template <typename T>
    requires(!std::is_void_v<T>)
Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks)
{
    return WhenAny(std::vector<Task<>>(tasks.begin(), tasks.end())).ContinueWithGeneric(TaskWhenAnyCast<T>);
}

} // namespace sdk::Tasks
