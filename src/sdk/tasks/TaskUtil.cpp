/*
 * Keeps one lock for each key, so that runs from the same call site queue behind each other, and
 * reaches the task runner.
 */
#include "sdk/tasks/TaskUtil.h"

#include "sdk/tasks/EngineTaskRunner.h"
#include "sdk/util/Teardown.h"

#include <map>
#include <utility>

namespace sdk {

namespace {

std::map<std::string, TaskLock> exclusiveTasks;

// The map is already empty when the old locks are destroyed.
const Teardown teardown(Teardown::Stage::PendingWork, [] { std::exchange(exclusiveTasks, {}); });

} // namespace

std::string TaskUtil::keyOf(const std::source_location& site)
{
    return std::string(site.file_name()) + ":" + std::to_string(site.line()) + ":" + std::to_string(site.column());
}

TaskLock& TaskUtil::lockOf(const std::string& id)
{
    // The first use of a key makes its lock.
    return exclusiveTasks[id];
}

EngineTaskRunner& TaskUtil::Runner()
{
    return *EngineTaskRunner::GetInstance();
}

void TaskUtil::Cleanup()
{
    if (const auto runner = EngineTaskRunner::Instance())
        platform::destroyNow(runner->sceneObject());
}

} // namespace sdk
