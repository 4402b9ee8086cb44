#pragma once

namespace economy {

/// The library's periodic tasks, driven as a group.
// TODO(feature): no task is registered yet, so there is nothing to pause or resume.
class PeriodicTasksManager {
public:
    static PeriodicTasksManager& GetInstance()
    {
        static PeriodicTasksManager manager;
        return manager;
    }

    void DisableTasks() {}
    void ReenableTasks() {}
    void StopTasks() {}
};

} // namespace economy
