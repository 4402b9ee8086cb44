#pragma once

#include "sdk/tasks/Task.h"

namespace sdk {

class Coroutine;

/// The task helpers that are not steps of a chain. Those that are, such as Callback, are members of Task.
namespace QTaskExtensions {

/// A diagnostic switch: records the waiting callbacks, and wraps failures in a CallbackException that lists them.
bool EnableCallbackException();
void SetEnableCallbackException(bool enable);

std::string GetCallbackTrace(const TaskBase& task);
void GetCallbackTrace(const TaskBase& task, std::string& trace, const std::string& indent);

/// Runs a routine on the task runner object, honouring the engine waits that it yields. Main thread only.
Task<> RunEngineCoroutine(Coroutine routine);

/// A routine that takes one step of `routine` with each of its own, then reports the end, or what was thrown.
Coroutine EngineCoroutineRunner(Coroutine routine, std::function<void(ExceptionPtr)> callback);

/// Steps every running routine once, without waiting for what it yielded.
void PumpEngineCoroutines();

} // namespace QTaskExtensions

} // namespace sdk
