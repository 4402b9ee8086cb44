#pragma once

#include "sdk/coroutines/CustomCoroutine.h"
#include "sdk/tasks/Task.h"

/// The wrapper's operations on a bare routine: `co_yield OnTimeout(loadCatalog(), 10, giveUp)`.
namespace sdk::CoroutineExtensions {

template <typename T, typename F>
CustomCoroutine::Ptr TryCatch(const Coroutine& routine, F handler)
{
    return CustomCoroutine::Wrap(routine)->TryCatch<T>(std::move(handler));
}

inline CustomCoroutine::Ptr OnTimeout(
    const Coroutine& routine, float seconds, std::function<void(const CoroutineTimeoutException&)> handler)
{
    return CustomCoroutine::Wrap(routine)->OnTimeout(seconds, std::move(handler));
}

inline CustomCoroutine::Ptr SetTimeout(const Coroutine& routine, float seconds)
{
    return CustomCoroutine::Wrap(routine)->SetTimeout(seconds);
}

inline CustomCoroutine::Ptr Finally(const Coroutine& routine, Action callback)
{
    return CustomCoroutine::Wrap(routine)->Finally(std::move(callback));
}

inline CustomCoroutine::Ptr OnFinished(const Coroutine& routine, std::function<void(const ExceptionPtr&)> callback)
{
    return CustomCoroutine::Wrap(routine)->OnFinished(std::move(callback));
}

/// A task that succeeds when the given one has completed in any way, so that yielding it never stops the routine.
inline Task<> IgnoreExceptions(const Task<>& task)
{
    return task.Callback([] {});
}

} // namespace sdk::CoroutineExtensions
