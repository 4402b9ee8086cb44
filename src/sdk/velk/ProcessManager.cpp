/*
 * Holds the shared ProcessManager and drives its tasks on two paths: Update executes the
 * every-frame tasks, ScheduledUpdate those whose time has come. Start subscribes to a task's
 * signals, which come back through the Handle methods to stop the task or to work out the schedule
 * again, and are passed on to the manager's own listeners. Stop leaves the task in the list, and
 * sweep removes it at the next update. OnProcessChange tells the host how long it may wait.
 */
#include "sdk/velk/ProcessManager.h"

#include "sdk/engine/EngineClock.h"
#include "sdk/util/Exception.h"
#include "sdk/util/Teardown.h"

#include <algorithm>

namespace sdk {

namespace {

std::shared_ptr<ProcessManager> processManager;
const Teardown teardown(Teardown::Stage::Packages, [] { processManager.reset(); });

} // namespace

std::shared_ptr<ProcessManager> ProcessManager::Initialize(std::shared_ptr<IClock> clock)
{
    // Once an instance exists, the clock passed in is ignored.
    if (!processManager)
        processManager = std::make_shared<ProcessManager>(std::move(clock));
    return processManager;
}

std::shared_ptr<ProcessManager> ProcessManager::Singleton()
{
    if (!processManager)
        throw Exception("You must call ProcessManager.Initialize() beforeinvoking ProcessManager.Singleton");
    return processManager;
}

void ProcessManager::SetEnabled(bool isEnabled)
{
    if (isEnabled == enabled)
        return;
    enabled = isEnabled;
    const float now = clock->SecondsSinceStart();
    // Enabling asks for an update at once. Disabling announces a huge delay to the host but leaves
    // nextUpdateTime as it was, since the smaller time wins there.
    SetNextUpdateTime(enabled ? now : never, now);
}

std::shared_ptr<OldTask> ProcessManager::GetTaskByID(int id) const
{
    const auto found = std::ranges::find(tasks, id, &OldTask::ID);
    return found == tasks.end() ? nullptr : *found;
}

int ProcessManager::Start(const std::shared_ptr<OldTask>& task)
{
    if (GetTaskByID(task->ID()))
        return task->ID();
    const float now = clock->SecondsSinceStart();
    task->Initialize(now);
    task->SetStopped(false);

    // Kept under the task's ID, so that erasing the one entry takes all three handlers off.
    std::vector<Subscription>& handlers = subscriptions[task->ID()];
    handlers.push_back(task->OnTaskChange.subscribe(std::bind_front(&ProcessManager::HandleTaskChange, this)));
    handlers.push_back(task->OnTaskComplete.subscribe(std::bind_front(&ProcessManager::HandleTaskComplete, this)));
    handlers.push_back(task->OnTaskError.subscribe(std::bind_front(&ProcessManager::HandleTaskError, this)));
    tasks.push_back(task);
    if (task->ExecutesEveryFrame())
        ++frameTaskCount;
    SetNextUpdateTime(task->NextExecutionTime(), now);
    return task->ID();
}

bool ProcessManager::Stop(int taskID)
{
    const std::shared_ptr<OldTask> task = GetTaskByID(taskID);
    if (!task || task->Stopped())
        return false;
    // The subscriptions go before SetStopped, so nothing the task signals from there comes back
    // here. This may run inside one of those very handlers; Signal::raise holds it until it
    // returns.
    subscriptions.erase(taskID);
    if (task->ExecutesEveryFrame())
        --frameTaskCount;
    task->SetStopped(true);
    return true;
}

float ProcessManager::SecondsUntilScheduledUpdate() const
{
    return nextUpdateTime - clock->SecondsSinceStart();
}

void ProcessManager::Update()
{
    if (!enabled)
        return;
    const float now = clock->SecondsSinceStart();
    for (const std::shared_ptr<OldTask>& task : sweep()) {
        // The walk is over a copy, so a task that an earlier one has just stopped is still in it
        // and must be passed over.
        if (task->ExecutesEveryFrame() && !task->Stopped())
            task->Execute(now);
    }
}

void ProcessManager::ScheduledUpdate()
{
    if (!enabled)
        return;
    const float now = clock->SecondsSinceStart();
    // SetNextUpdateTime can only lower the time, so the old one has to go first or it would stick.
    // Clearing it before the walk also keeps any earlier time that a running task asks for.
    nextUpdateTime = never;
    float next = never;
    for (const std::shared_ptr<OldTask>& task : sweep()) {
        if (task->ExecutesEveryFrame() || task->Stopped())
            continue;
        // A task that is not yet due is not executed, but its time still counts. At 10 s, with
        // tasks due at 9 and 14, the first runs; if it completes, next is 14 and the host hears 4.
        const bool isComplete = task->NextExecutionTime() <= now && task->Execute(now);
        if (!isComplete)
            next = std::min(next, task->NextExecutionTime());
    }
    SetNextUpdateTime(next, now);
}

void ProcessManager::SetNextUpdateTime(float time, float secondsSinceAppStart)
{
    const float wanted = std::max(0.0f, time);
    nextUpdateTime = std::min(nextUpdateTime, wanted);
    OnProcessChange.raise(wanted - secondsSinceAppStart);
}

std::vector<std::shared_ptr<OldTask>> ProcessManager::sweep()
{
    std::erase_if(tasks, [](const auto& task) { return task->Stopped(); });
    // Must follow the removal of the tasks, because GetTaskByID looks in that list.
    std::erase_if(subscriptions, [this](const auto& entry) { return !GetTaskByID(entry.first); });
    frameTaskCount = static_cast<int>(std::ranges::count_if(tasks, &OldTask::ExecutesEveryFrame));
    return tasks;
}

void ProcessManager::HandleTaskComplete(OldTask& task)
{
    // Stopping comes first, so listeners already see the task as stopped.
    Stop(task.ID());
    OnTaskComplete.raise(task);
}

void ProcessManager::HandleTaskChange(
    OldTask& task, const std::string& property, OldTask::Setting newValue, OldTask::Setting oldValue)
{
    OnTaskChange.raise(task, property, newValue, oldValue);
    // A changed setting may move the task's time later, which SetNextUpdateTime alone cannot
    // express, so the whole schedule is worked out anew.
    ScheduledUpdate();
}

void ProcessManager::HandleTaskError(OldTask& task, const ExceptionPtr& exception)
{
    Stop(task.ID());
    OnTaskError.raise(task, exception);
}

} // namespace sdk
