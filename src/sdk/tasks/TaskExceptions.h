#pragma once

#include "sdk/tasks/TaskBase.h"
#include "sdk/util/Exception.h"

namespace sdk {

/// Stands for the missing outcome of a canceled task.
class TaskCanceledException : public Exception {
public:
    explicit TaskCanceledException(TaskBase task);

    TaskBase Task;
};

/// Wraps a failure in a chain while EnableCallbackException is on; its message is the antecedent's callback trace.
class CallbackException : public Exception {
public:
    CallbackException(const TaskBase& task, ExceptionPtr exception);
};

/// The error that travels on from a faulted task, so that faults do not nest deeper at each step. Observes the fault.
ExceptionPtr firstInnerError(const TaskBase& task);

} // namespace sdk
