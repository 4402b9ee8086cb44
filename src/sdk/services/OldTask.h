#pragma once

#include "platform/base/Delegate.h"
#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/Signal.h"

#include <string>
#include <variant>

namespace sdk {

/// A job that the process manager runs by time. Times are seconds since the app started.
class OldTask {
public:
    /// Gets the seconds since its last run, and tells whether this run counts as a repetition.
    using Runner = std::function<bool(float)>;
    using Setting = std::variant<int, float>;
    /// The task, the setting's name, its new value and its old one.
    using ChangeSignal = Signal<OldTask&, const std::string&, Setting, Setting>;

    explicit OldTask(Runner taskRunner)
        : id(++TASK_ID)
        , taskRunner(std::move(taskRunner))
    {
    }

    int ID() const { return id; }
    int RepetitionCount() const { return repetitionCount; }
    float LastExecutionTime() const { return lastExecutionTime; }
    float NextExecutionTime() const { return nextExecutionTime; }
    float StartDelay() const { return startDelay; }
    float RepetitionDelay() const { return repetitionDelay; }
    int RepetitionLimit() const { return repetitionLimit; }
    bool Stopped() const { return stopped; }
    void SetStopped(bool isStopped) { stopped = isStopped; }

    bool ExecutesEveryFrame() const;

    /// These ignore a value that is out of range.
    void SetStartDelay(float seconds);
    void SetRepetitionDelay(float seconds);
    void SetRepetitionLimit(int limit);
    void Initialize(float secondsSinceAppStart);

    /// Tells whether this run completed the task. What the runner throws is logged and raised as OnTaskError.
    bool Execute(float secondsSinceAppStart);

    Signal<OldTask&> OnTaskComplete;
    ChangeSignal OnTaskChange;
    Signal<OldTask&, const ExceptionPtr&> OnTaskError;

private:
    static inline int TASK_ID = 0;

    int id;
    float startDelay = 0;
    float repetitionDelay = 0;
    int repetitionLimit = 0;
    int repetitionCount = 0;
    float lastExecutionTime = 0;
    float nextExecutionTime = 0;
    Runner taskRunner;
    bool stopped = false;
};

} // namespace sdk
