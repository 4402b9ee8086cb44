#include "sdk/tasks/Combinators.h"

#include "sdk/tasks/AggregateException.h"

#include <atomic>
#include <mutex>

namespace sdk {

namespace {

void checkTasks(const std::vector<Task<>>& tasks)
{
    for (const Task<>& task : tasks) {
        if (!task)
            throw ArgumentException("The tasks argument included a null value.", "tasks");
    }
}

/// Gathers the outcomes of the tasks of one WhenAll, which may complete on different threads.
class Gathering {
public:
    explicit Gathering(size_t taskCount)
        : pendingCount(taskCount)
    {
    }

    Task<> task() const { return source.Task(); }

    void taskCompleted(const TaskBase& completed)
    {
        if (!recordAndTellIfLast(completed))
            return;

        if (!errors.empty())
            source.SetException(AggregateException(errors).Flatten());
        else if (canceled)
            source.SetCanceled();
        else
            source.SetResult(true);
    }

private:
    bool recordAndTellIfLast(const TaskBase& completed)
    {
        const std::lock_guard lock(mutex);
        if (completed.IsFaulted())
            errors.push_back(completed.Exception());
        canceled |= completed.IsCanceled();
        return --pendingCount == 0;
    }

    TaskCompletionSource<> source;
    std::mutex mutex;
    std::vector<ExceptionPtr> errors;
    bool canceled = false;
    size_t pendingCount;
};

} // namespace

Task<> Tasks::WhenAll(const std::vector<Task<>>& tasks)
{
    checkTasks(tasks);
    if (tasks.empty())
        return CompletedTask();

    const auto gathering = std::make_shared<Gathering>(tasks.size());
    for (const Task<>& task : tasks)
        TaskCore::whenCompleted(task, [gathering](const TaskBase& completed) { gathering->taskCompleted(completed); });
    return gathering->task();
}

Task<Task<>> Tasks::WhenAny(const std::vector<Task<>>& tasks)
{
    checkTasks(tasks);
    if (tasks.empty())
        throw ArgumentException("The tasks argument contains no tasks.", "tasks");

    const TaskCompletionSource<Task<>> source;
    const auto hasWinner = std::make_shared<std::atomic<bool>>(false);
    for (const Task<>& task : tasks) {
        TaskCore::whenCompleted(task, [source, hasWinner](const TaskBase& completed) {
            if (!hasWinner->exchange(true))
                source.SetResult(completed);
        });
    }
    return source.Task();
}

} // namespace sdk
