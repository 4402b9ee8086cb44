#pragma once

#include "sdk/tasks/Task.h"
#include "sdk/util/Result.h"

/// Helpers for the tasks of service calls.
namespace sdk::ServiceUtils {

/// Drops a call's outcome without an unchecked-error report. A fault or a cancellation is still reported, as an
/// unobserved fault.
template <std::derived_from<Result<>> T>
void DiscardErrors(const Task<T>& task)
{
    if (task)
        task.Callback([](const T& result) { result.PreventUncheckedError(); });
}

/// As DiscardErrors, but touches only a task that ran to completion.
template <std::derived_from<Result<>> T>
void IgnoreErrors(const Task<T>& task)
{
    if (!task)
        return;
    task.Callback([](const Task<T>& completed) {
        if (completed.Status() == TaskStatus::RanToCompletion)
            completed.Result().PreventUncheckedError();
    });
}

} // namespace sdk::ServiceUtils
