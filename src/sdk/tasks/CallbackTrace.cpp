#include "sdk/tasks/CallbackTrace.h"

#include "sdk/tasks/QTaskExtensions.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tasks/TaskState.h"
#include "sdk/util/Teardown.h"

namespace sdk {

namespace {

std::atomic<bool> tracesCallbacks = false;

const Teardown teardown(Teardown::Stage::Globals, [] { tracesCallbacks = false; });

std::vector<CallbackInfo> callbacksOf(const TaskBase& task)
{
    TaskState& state = TaskCore::stateOf(task);
    const std::lock_guard lock(state.mutex);
    return state.callbackInfos;
}

} // namespace

void CallbackTrace::AddCallbackTrace(
    const TaskBase& task, const std::source_location& origin, const TaskBase& callbackTask)
{
    if (!tracesCallbacks || !isNamed(origin))
        return;

    TaskState& state = TaskCore::stateOf(task);
    const std::lock_guard lock(state.mutex);
    state.callbackInfos.push_back(
        {std::string(origin.function_name()) + ":" + std::to_string(origin.line()), callbackTask});
}

void CallbackTrace::RemoveCallbackTrace(const TaskBase& task, const TaskBase& callbackTask)
{
    TaskState& state = TaskCore::stateOf(task);
    const std::lock_guard lock(state.mutex);
    std::erase_if(state.callbackInfos, [&](const CallbackInfo& info) { return info.Task == callbackTask; });
}

void CallbackTrace::SetCallbackExceptionIfNeeded(
    const TaskBase& target, const TaskBase& task, const ExceptionPtr& error)
{
    const bool wraps = tracesCallbacks && !error.as<CallbackException>();
    TaskCore::SetException(target, wraps ? ExceptionPtr(CallbackException(task, error)) : error);
}

bool QTaskExtensions::EnableCallbackException()
{
    return tracesCallbacks;
}

void QTaskExtensions::SetEnableCallbackException(bool enable)
{
    tracesCallbacks = enable;
}

std::string QTaskExtensions::GetCallbackTrace(const TaskBase& task)
{
    std::string trace = "Callback trace:\n";
    GetCallbackTrace(task, trace, "\t");
    return trace;
}

void QTaskExtensions::GetCallbackTrace(const TaskBase& task, std::string& trace, const std::string& indent)
{
    for (const CallbackInfo& info : callbacksOf(task)) {
        trace += indent + info.Method + "\n";
        GetCallbackTrace(info.Task, trace, indent + "\t");
    }
}

} // namespace sdk
