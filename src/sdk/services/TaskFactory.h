#pragma once

#include "sdk/services/OldTask.h"

#include <memory>

/// Builds the process manager's tasks in their four shapes, without starting them.
namespace sdk::TaskFactory {

std::shared_ptr<OldTask> OneTimeTask(OldTask::Runner runner, float startDelayInSeconds);
std::shared_ptr<OldTask> RepeatedTask(
    OldTask::Runner runner, float repetitionDelayInSeconds, int repetitionLimit, float startDelayInSeconds);
std::shared_ptr<OldTask> PerpetualTask(
    OldTask::Runner runner, float repetitionDelayInSeconds, float startDelayInSeconds);
std::shared_ptr<OldTask> FrameTask(OldTask::Runner runner);

} // namespace sdk::TaskFactory
