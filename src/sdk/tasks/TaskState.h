#pragma once

#include "sdk/tasks/TaskBase.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace sdk {

/// A traced callback that waits on a task, and the task that carries its own outcome.
struct CallbackInfo {
    std::string Method;
    TaskBase Task;
};

/// What the handles of one task share. The outcome is written once, under the lock, before the status changes.
struct TaskState {
    ~TaskState();

    std::mutex mutex;
    std::atomic<TaskStatus> internalStatus = TaskStatus::WaitingForActivation;
    std::atomic<bool> exceptionObserved = false;
    std::any internalResult;
    ExceptionPtr faultException;
    std::vector<std::function<void(const TaskBase&)>> continuationActions;
    std::vector<CallbackInfo> callbackInfos;
};

} // namespace sdk
