/*
 * Keeps the timing and the repetition count of one job. Initialize sets the first due time, and
 * Execute runs the job and moves that time on. Nothing here compares the due time with the clock
 * or looks at `stopped`; that is left to the caller.
 */
#include "sdk/services/OldTask.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "sdk/util/Exception.h"

#include <limits>
#include <utility>

namespace sdk {

bool OldTask::ExecutesEveryFrame() const
{
    return repetitionDelay == 0 && repetitionLimit == std::numeric_limits<int>::max();
}

void OldTask::SetStartDelay(float seconds)
{
    // The new delay is stored before listeners run. It moves no due time until the next
    // Initialize.
    if (seconds >= 0 && seconds != startDelay)
        OnTaskChange.raise(*this, "StartDelay", seconds, std::exchange(startDelay, seconds));
}

void OldTask::SetRepetitionDelay(float seconds)
{
    // The negated comparison also rejects NaN.
    if (!(seconds >= 0) || seconds == repetitionDelay)
        return;
    const float previous = std::exchange(repetitionDelay, seconds);
    // Shifts the pending run by the difference: going from 5 to 2 seconds moves a due time of 20
    // to 17.
    nextExecutionTime += seconds - previous;
    OnTaskChange.raise(*this, "RepetitionDelay", seconds, previous);
}

void OldTask::SetRepetitionLimit(int limit)
{
    if (limit < 1 || limit == repetitionLimit)
        return;
    const int previous = std::exchange(repetitionLimit, limit);
    if (limit == repetitionCount)
        OnTaskComplete.raise(*this);
    OnTaskChange.raise(*this, "RepetitionLimit", limit, previous);
}

void OldTask::Initialize(float secondsSinceAppStart)
{
    repetitionCount = 0;
    lastExecutionTime = 0;
    // An unset limit means one run.
    if (repetitionLimit == 0)
        repetitionLimit = 1;
    nextExecutionTime = startDelay + secondsSinceAppStart;
}

bool OldTask::Execute(float secondsSinceAppStart)
{
    bool isComplete = false;
    try {
        if (taskRunner(secondsSinceAppStart - lastExecutionTime)) {
            ++repetitionCount;
            // A run that doesn't count leaves the due time as it was.
            nextExecutionTime = secondsSinceAppStart + repetitionDelay;
        }
        lastExecutionTime = secondsSinceAppStart;
        isComplete = repetitionCount == repetitionLimit;
        if (isComplete)
            OnTaskComplete.raise(*this);
    } catch (const std::exception& exception) {
        const auto* traced = dynamic_cast<const Exception*>(&exception);
        platform::logError(platform::formatText("{0}\n{1}", exception.what(), traced ? traced->StackTrace() : ""));
        OnTaskError.raise(*this, ExceptionPtr::current());
    }
    return isComplete;
}

} // namespace sdk
