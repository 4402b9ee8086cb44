#include "sdk/coroutines/Coroutine.h"
#include "sdk/tasks/EngineTaskRunner.h"
#include "sdk/tasks/QTaskExtensions.h"
#include "sdk/tasks/TaskExtensions.h"
#include "sdk/util/Teardown.h"
#include "sdk/util/TimeUtil.h"

#include <map>
#include <utility>

namespace sdk {

namespace {

/// Routines that run on the task runner object, and can also be stepped by hand.
class EngineRoutineSet {
public:
    Task<> run(Coroutine routine)
    {
        const TaskCompletionSource source;
        const uint64_t id = nextId++;
        const auto finished = [this, id, source](const ExceptionPtr& error) {
            engineCoroutines.erase(id);
            error ? source.SetException(error) : source.SetResult(true);
        };
        const Coroutine wrapper = QTaskExtensions::EngineCoroutineRunner(std::move(routine), finished);
        engineCoroutines.emplace(id, wrapper);
        EngineTaskRunner::GetInstance()->startRoutine(hostOnEngine(wrapper));
        return source.Task();
    }

    void pump() const
    {
        const auto running = engineCoroutines;
        for (const auto& [id, wrapper] : running)
            wrapper.step();
    }

    void clear() { std::exchange(engineCoroutines, {}); }

private:
    std::map<uint64_t, Coroutine> engineCoroutines;
    uint64_t nextId = 0;
};

EngineRoutineSet waitedRoutines;
EngineRoutineSet separateRoutines;

const Teardown teardown(Teardown::Stage::PendingWork, [] {
    waitedRoutines.clear();
    separateRoutines.clear();
});

} // namespace

Task<> QTaskExtensions::RunEngineCoroutine(Coroutine routine)
{
    return waitedRoutines.run(std::move(routine));
}

Coroutine QTaskExtensions::EngineCoroutineRunner(Coroutine routine, std::function<void(ExceptionPtr)> callback)
{
    ExceptionPtr error;
    try {
        while (routine.step())
            co_yield routine.current();
    } catch (...) {
        error = ExceptionPtr::current();
    }
    callback(error);
}

void QTaskExtensions::PumpEngineCoroutines()
{
    waitedRoutines.pump();
}

Task<> TaskExtensions::RunEngineCoroutine(Coroutine routine)
{
    return separateRoutines.run(std::move(routine));
}

Coroutine TaskExtensions::EngineCoroutineRunner(Coroutine routine, std::function<void(ExceptionPtr)> callback)
{
    return QTaskExtensions::EngineCoroutineRunner(std::move(routine), std::move(callback));
}

void TaskExtensions::PumpEngineCoroutines()
{
    separateRoutines.pump();
}

Coroutine TaskExtensions::DelayCoroutine(int milliseconds, std::function<void(bool)> callback, CancellationToken token)
{
    const DateTime start = TimeUtil::wallClock();
    while ((TimeUtil::wallClock() - start).totalMilliseconds() <= milliseconds) {
        if (token.IsCancellationRequested()) {
            callback(false);
            co_return;
        }
        co_yield platform::endOfFrame;
    }
    callback(true);
}

} // namespace sdk
