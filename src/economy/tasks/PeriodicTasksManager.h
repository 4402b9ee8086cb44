#pragma once

#include "economy/tasks/PeriodicTask.h"
#include "platform/base/Handles.h"

namespace economy {

/// The library's periodic tasks, driven as a group.
// TODO(feature): no task runs yet, so there is nothing to start, pause or resume.
class PeriodicTasksManager {
public:
    static PeriodicTasksManager& GetInstance()
    {
        static PeriodicTasksManager manager;
        return manager;
    }

    void AddTask(const platform::Held<PeriodicTask>&) {}
    void StartTasks() {}
    void DisableTasks() {}
    void ReenableTasks() {}
    void StopTasks() {}
    void OnDestroy() {}
};

} // namespace economy
