#pragma once

#include "sdk/tasks/Cancellation.h"
#include "sdk/tasks/Task.h"

namespace sdk {

class Coroutine;

namespace TaskExtensions {

/// Follows the inner task. An outer task that succeeds without one gives a fault.
template <typename T>
Task<T> Unwrap(const Task<Task<T>>& outer)
{
    return outer.CallbackOrForwardErrors([](const Task<Task<T>>& done) { return done.Result(); }, {});
}

/// Polls at the end of each frame, and calls back with true when the time has passed or false when canceled.
Coroutine DelayCoroutine(int milliseconds, std::function<void(bool)> callback, CancellationToken token);

/// As in QTaskExtensions, over a set of routines of its own, which Task::Wait does not pump.
Task<> RunEngineCoroutine(Coroutine routine);
Coroutine EngineCoroutineRunner(Coroutine routine, std::function<void(ExceptionPtr)> callback);
void PumpEngineCoroutines();

} // namespace TaskExtensions

} // namespace sdk
