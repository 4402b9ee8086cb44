#include "sdk/services/TaskFactory.h"

#include <limits>

namespace sdk::TaskFactory {

std::shared_ptr<OldTask> OneTimeTask(OldTask::Runner runner, float startDelayInSeconds)
{
    return RepeatedTask(std::move(runner), 0, 1, startDelayInSeconds);
}

std::shared_ptr<OldTask> RepeatedTask(
    OldTask::Runner runner, float repetitionDelayInSeconds, int repetitionLimit, float startDelayInSeconds)
{
    auto task = std::make_shared<OldTask>(std::move(runner));
    task->SetStartDelay(startDelayInSeconds);
    task->SetRepetitionLimit(repetitionLimit);
    task->SetRepetitionDelay(repetitionDelayInSeconds);
    return task;
}

std::shared_ptr<OldTask> PerpetualTask(
    OldTask::Runner runner, float repetitionDelayInSeconds, float startDelayInSeconds)
{
    return RepeatedTask(
        std::move(runner), repetitionDelayInSeconds, std::numeric_limits<int>::max(), startDelayInSeconds);
}

std::shared_ptr<OldTask> FrameTask(OldTask::Runner runner)
{
    return PerpetualTask(std::move(runner), 0, 0);
}

} // namespace sdk::TaskFactory
