#include "economy/tasks/PeriodicTasksManager.h"

#include "economy/tasks/PeriodicTask.h"
#include "platform/templates/ComponentType.h"

namespace economy {

PeriodicTasksManager& PeriodicTasksManager::GetInstance()
{
    const std::lock_guard lock(singletonLock);
    static PeriodicTasksManager manager;
    return manager;
}

void PeriodicTasksManager::AddTask(const platform::Held<PeriodicTask>& task)
{
    if (!task)
        return;
    for (const platform::Held<PeriodicTask>& listed : periodicTasksCollection) {
        const platform::ComponentType* listedType = listed.get() ? listed->componentType() : nullptr;
        if (listedType && task->componentType() && task->componentType()->isA(listedType->name()))
            return;
    }
    periodicTasksCollection.push_back(task);
}

template <typename Operation>
void PeriodicTasksManager::forEachTask(Operation operation)
{
    for (int i = 0; i < periodicTasksCollection.count(); ++i) {
        if (periodicTasksCollection[i])
            operation(*periodicTasksCollection[i]);
    }
}

void PeriodicTasksManager::StartTasks()
{
    forEachTask([](PeriodicTask& task) { task.StartTask(-1); });
}

void PeriodicTasksManager::StopTasks()
{
    forEachTask([](PeriodicTask& task) { task.StopTask(); });
}

void PeriodicTasksManager::DisableTasks()
{
    forEachTask([](PeriodicTask& task) { task.DisableTask(); });
}

void PeriodicTasksManager::ReenableTasks()
{
    forEachTask([](PeriodicTask& task) { task.ReenableTask(); });
}

void PeriodicTasksManager::ClearTasks()
{
    periodicTasksCollection.clear();
}

} // namespace economy
