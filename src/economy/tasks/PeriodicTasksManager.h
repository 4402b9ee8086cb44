#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"

#include <mutex>

namespace economy {

class PeriodicTask;

/// The library's periodic tasks, driven as a group in the order in which they were added.
class PeriodicTasksManager {
public:
    static PeriodicTasksManager& GetInstance();

    /// Keeps one task of each class: a task whose class, or a base of it, is listed already is not added.
    void AddTask(const platform::Held<PeriodicTask>& task);
    /// Each first cycle falls one interval after the start.
    void StartTasks();
    void StopTasks();
    void DisableTasks();
    void ReenableTasks();
    /// Forgets the tasks without stopping them.
    void ClearTasks();
    /// The library closes: the tasks, stopped by then, are forgotten.
    void OnDestroy() { ClearTasks(); }

    int TaskCount() const { return periodicTasksCollection.count(); }

private:
    PeriodicTasksManager() = default;

    template <typename Operation>
    void forEachTask(Operation operation);

    static inline std::mutex singletonLock;
    /// Tasks live on a scene object and may go before the manager does.
    platform::List<platform::Held<PeriodicTask>> periodicTasksCollection;
};

} // namespace economy
