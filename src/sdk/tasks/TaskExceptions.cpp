/*
 * Builds the exceptions that stand for canceled and traced tasks, and picks the error that a
 * faulted task hands on.
 */
#include "sdk/tasks/TaskExceptions.h"

#include "sdk/tasks/QTaskExtensions.h"

namespace sdk {

TaskCanceledException::TaskCanceledException(TaskBase task)
    : Exception("The task was canceled.")
    , Task(std::move(task))
{
}

CallbackException::CallbackException(const TaskBase& task, ExceptionPtr exception)
    : Exception(QTaskExtensions::GetCallbackTrace(task), std::move(exception))
{
}

ExceptionPtr firstInnerError(const TaskBase& task)
{
    const ExceptionPtr fault = task.Exception();
    const ExceptionPtr inner = fault.InnerException();
    // A fault that wraps nothing is handed on as it is.
    return inner ? inner : fault;
}

} // namespace sdk
