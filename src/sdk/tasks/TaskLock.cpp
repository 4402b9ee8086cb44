#include "sdk/tasks/TaskLock.h"

#include "sdk/util/Exception.h"

#include <deque>

namespace sdk {

namespace {

struct Job {
    std::function<TaskBase()> taskCreator;
    TaskBase outcome;
};

/// A creator that fails counts as a faulted operation, or it would hold the lock for ever.
TaskBase start(const Job& job)
{
    try {
        if (TaskBase task = job.taskCreator())
            return task;
        return Tasks::FromException(InvalidOperationException("The task creator returned no task."));
    } catch (...) {
        return Tasks::FromException(ExceptionPtr::current());
    }
}

} // namespace

/// The job at the front is the running one.
struct TaskLock::Queue : std::deque<Job> {};

TaskLock::TaskLock()
    : queuedTasks(std::make_shared<Queue>())
{
}

TaskBase TaskLock::enqueue(std::function<TaskBase()> taskCreator)
{
    const std::shared_ptr<Queue> queue = queuedTasks;
    const TaskBase outcome = TaskCore::createPending();
    queue->push_back({std::move(taskCreator), outcome});
    if (queue->size() == 1)
        startHead(queue);
    return outcome;
}

void TaskLock::startHead(const std::shared_ptr<Queue>& queue)
{
    // The jobs that wait behind a destroyed lock are dropped with it: they would run on its owner.
    const Job& job = queue->front();
    const auto release = [weakQueue = std::weak_ptr(queue), outcome = job.outcome](const TaskBase& completed) {
        TaskCore::marshal(outcome, completed);
        if (const auto queue = weakQueue.lock()) {
            queue->pop_front();
            if (!queue->empty())
                startHead(queue);
        }
    };
    TaskCore::whenCompleted(start(job), release);
}

} // namespace sdk
