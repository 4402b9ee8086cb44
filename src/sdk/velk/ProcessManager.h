#pragma once

#include "sdk/services/OldTask.h"
#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/Signal.h"

#include <limits>
#include <map>

namespace sdk {

class IClock;

/// Runs started tasks whenever its host calls one of the two updates, and tells the host when those are needed.
class ProcessManager {
public:
    explicit ProcessManager(std::shared_ptr<IClock> clock)
        : clock(std::move(clock))
    {
    }

    /// Later calls give the first instance.
    static std::shared_ptr<ProcessManager> Initialize(std::shared_ptr<IClock> clock);
    static std::shared_ptr<ProcessManager> Singleton();

    bool Enabled() const { return enabled; }

    void SetEnabled(bool isEnabled);

    /// A stopped task is still found until the next update.
    std::shared_ptr<OldTask> GetTaskByID(int id) const;
    int Start(const std::shared_ptr<OldTask>& task);
    bool Stop(int taskID);

    bool NeedsFrameUpdate() const { return frameTaskCount > 0; }
    bool NeedsScheduledUpdate() const { return SecondsUntilScheduledUpdate() <= 0; }

    float SecondsUntilScheduledUpdate() const;

    /// Runs the every-frame tasks.
    void Update();

    /// Runs the other tasks, if they are due.
    void ScheduledUpdate();

    /// Only ever brings the next update forward.
    void SetNextUpdateTime(float time, float secondsSinceAppStart);

    /// Carries the seconds until the update that was asked for.
    Signal<float> OnProcessChange;
    Signal<OldTask&, const ExceptionPtr&> OnTaskError;
    Signal<OldTask&> OnTaskComplete;
    OldTask::ChangeSignal OnTaskChange;

private:
    static constexpr float never = std::numeric_limits<float>::max();

    /// Drops the stopped tasks and recounts the rest. Gives a copy, which a runner cannot change under the walk.
    std::vector<std::shared_ptr<OldTask>> sweep();
    void HandleTaskComplete(OldTask& task);
    void HandleTaskChange(
        OldTask& task, const std::string& property, OldTask::Setting newValue, OldTask::Setting oldValue);
    void HandleTaskError(OldTask& task, const ExceptionPtr& exception);

    bool enabled = true;
    int frameTaskCount = 0;
    float nextUpdateTime = never;
    std::shared_ptr<IClock> clock;
    std::vector<std::shared_ptr<OldTask>> tasks;
    std::map<int, std::vector<Subscription>> subscriptions;
};

} // namespace sdk
