#include "sdk/tasks/Task.h"

#include "sdk/logging/Logger.h"
#include "sdk/tasks/CallbackTrace.h"
#include "sdk/tasks/TaskExceptions.h"

namespace sdk {

namespace {

/// One attached continuation, and the task that carries its outcome.
class Continuation {
public:
    Continuation(ContinuationRule rule, TaskCore::Body body, TaskBase next)
        : rule(std::move(rule))
        , body(std::move(body))
        , next(std::move(next))
    {
    }

    void operator()(const TaskBase& antecedent) const
    {
        if (!rule.forwardsErrors || admits(antecedent))
            run(antecedent);
        CallbackTrace::RemoveCallbackTrace(antecedent, next);
    }

private:
    /// Whether the callback is to run; if not, the outcome has been passed on.
    bool admits(const TaskBase& antecedent) const
    {
        if (antecedent.IsCanceled()) {
            if (rule.logger)
                rule.logger->Warn("Task '{0}' has been canceled.", rule.loggedIfErrors);
            TaskCore::SetCanceled(next);
            return false;
        }
        if (antecedent.IsFaulted()) {
            const ExceptionPtr error = firstInnerError(antecedent);
            if (rule.logger)
                rule.logger->Error(error, "Task '{0}' has faulted.", rule.loggedIfErrors);
            fail(antecedent, error);
            return false;
        }
        return true;
    }

    void run(const TaskBase& antecedent) const
    {
        std::any value;
        try {
            value = valueAfter(antecedent);
        } catch (...) {
            fail(antecedent, ExceptionPtr::current());
            return;
        }

        const auto* further = std::any_cast<TaskBase>(&value);
        if (!further)
            TaskCore::SetResult(next, std::move(value));
        else if (*further)
            follow(*further);
        else
            fail(antecedent, InvalidOperationException("The callback returned no task."));
    }

    std::any valueAfter(const TaskBase& antecedent) const
    {
        if (rule.isSuccessful && !rule.isSuccessful(antecedent)) {
            rule.logger->Error("Task '{0}' has completed, but with unsuccessful result.", rule.loggedIfErrors);
            return false;
        }
        return body(antecedent);
    }

    void follow(const TaskBase& further) const
    {
        // With a result check, true says that the callback ran, whatever value its own task has.
        TaskCore::forward(next, rule.isSuccessful ? Task<>(further).CallbackOrForwardErrors([] {}) : further);
    }

    void fail(const TaskBase& antecedent, const ExceptionPtr& error) const
    {
        if (CallbackTrace::isNamed(rule.origin))
            CallbackTrace::SetCallbackExceptionIfNeeded(next, antecedent, error);
        else
            TaskCore::SetException(next, error);
    }

    ContinuationRule rule;
    TaskCore::Body body;
    TaskBase next;
};

} // namespace

TaskBase TaskCore::continueWith(const TaskBase& task, ContinuationRule rule, Body body)
{
    const TaskBase next = createPending();
    CallbackTrace::AddCallbackTrace(task, rule.origin, next);
    whenCompleted(task, Continuation(std::move(rule), std::move(body), next));
    return next;
}

void TaskCore::marshal(const TaskBase& target, const TaskBase& source)
{
    switch (source.Status()) {
    case TaskStatus::Canceled:
        return SetCanceled(target);
    case TaskStatus::RanToCompletion:
        return SetResult(target, value(source));
    case TaskStatus::Faulted:
        return SetException(target, firstInnerError(source));
    default:
        throw InvalidOperationException("The source task was not completed");
    }
}

void TaskCore::forward(const TaskBase& target, const TaskBase& source)
{
    whenCompleted(source, [target](const TaskBase& completed) {
        if (!target.IsCompleted())
            marshal(target, completed);
    });
}

Task<> Tasks::CompletedTask()
{
    static const Task<> completed = FromResult(true);
    return completed;
}

} // namespace sdk
