#pragma once

#include "sdk/tasks/Task.h"

namespace sdk {

/// Starts operations strictly one after another: each when the task of the one before has completed. Main thread only.
class TaskLock {
public:
    TaskLock();

    /// Calls `taskCreator` when its turn comes, and returns a task that follows the one it returns.
    template <typename F>
    std::invoke_result_t<F&> Lock(F taskCreator)
    {
        return std::invoke_result_t<F&>(enqueue(std::move(taskCreator)));
    }

private:
    struct Queue;

    TaskBase enqueue(std::function<TaskBase()> taskCreator);
    static void startHead(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queuedTasks;
};

} // namespace sdk
