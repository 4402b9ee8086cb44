#pragma once

#include "sdk/tasks/Cancellation.h"
#include "sdk/tasks/Task.h"

namespace sdk {

class Coroutine;

namespace Tasks {

/// Completes at the end of the first frame after the time has passed, or is canceled through the token. A delay of 0
/// is complete at once and one of -1 ms never is. Main thread only.
Task<> Delay(int milliseconds, const CancellationToken& token = {});
Task<> Delay(const platform::TimeSpan& delay, const CancellationToken& token = {});

/// Calls `callback` once: with true when the time has passed, or with false as soon as the token is canceled.
Coroutine DelayCoroutine(int milliseconds, std::function<void(bool)> callback, CancellationToken token);

} // namespace Tasks

} // namespace sdk
