#pragma once

#include "sdk/tasks/TaskBase.h"

/// Records which callbacks wait on which task while QTaskExtensions::EnableCallbackException is on.
namespace sdk::CallbackTrace {

inline bool isNamed(const std::source_location& origin)
{
    return origin.line() != 0;
}

void AddCallbackTrace(const TaskBase& task, const std::source_location& origin, const TaskBase& callbackTask);
void RemoveCallbackTrace(const TaskBase& task, const TaskBase& callbackTask);

/// Faults `target`, with the error wrapped in the trace of `task` unless an earlier step wrapped it.
void SetCallbackExceptionIfNeeded(const TaskBase& target, const TaskBase& task, const ExceptionPtr& error);

} // namespace sdk::CallbackTrace
