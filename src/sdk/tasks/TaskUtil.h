#pragma once

#include "sdk/tasks/TaskLock.h"

namespace sdk {

class EngineTaskRunner;

/// Exclusive runs by code site, and the task runner object. Main thread only.
class TaskUtil {
public:
    /// Runs `taskCreator` after the earlier calls from the same place in the code, whatever object they were for.
    template <typename F>
    static auto RunExclusively(F taskCreator, std::source_location site = std::source_location::current())
    {
        return RunExclusivelyCommon(std::move(taskCreator), keyOf(site));
    }

    template <typename F>
    static auto RunExclusivelyCommon(F taskCreator, const std::string& id)
    {
        return lockOf(id).Lock(std::move(taskCreator));
    }

    /// The runner, made when there is none.
    static EngineTaskRunner& Runner();

    /// Destroys the runner, and with it the routines that it hosts.
    static void Cleanup();

private:
    static std::string keyOf(const std::source_location& site);
    static TaskLock& lockOf(const std::string& id);
};

} // namespace sdk
