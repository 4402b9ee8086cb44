#include "sdk/tasks/Delay.h"

#include "sdk/coroutines/Coroutine.h"
#include "sdk/tasks/CallbackTrace.h"
#include "sdk/tasks/QTaskExtensions.h"
#include "sdk/tasks/TaskExtensions.h"
#include "sdk/util/Exception.h"
#include "sdk/util/Stopwatch.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace sdk {

namespace {

constexpr int indefinite = TaskBase::DELAY_INDEFINITE_WAIT_MILLISECONDS;

void checkDelay(double milliseconds)
{
    if (milliseconds < indefinite)
        throw ArgumentOutOfRangeException("non valid delay less than negative one", "delay");
}

Task<> startDelay(int milliseconds, const CancellationToken& token)
{
    const TaskCompletionSource source;
    const auto finish = [source](bool hasPassed) { hasPassed ? source.SetResult(true) : source.SetCanceled(); };
    QTaskExtensions::RunEngineCoroutine(Tasks::DelayCoroutine(milliseconds, finish, token));
    return source.Task();
}

using RaceEnd = std::function<void(const TaskBase& task, bool timedOut)>;

/// Calls `decide` once, for whichever of the two completes first; the task wins when both already have.
void race(const TaskBase& task, const TaskBase& delay, const CancellationTokenSource& delayCancel, RaceEnd decide)
{
    // Only the delay's side holds the task, so a task that never completes does not keep itself alive.
    // Nor does the loser keep what `decide` holds.
    const auto isDecided = std::make_shared<std::atomic<bool>>(false);
    const auto shared = std::make_shared<RaceEnd>(std::move(decide));
    TaskCore::whenCompleted(task, [=](const TaskBase& completed) {
        if (isDecided->exchange(true))
            return;
        delayCancel.Cancel();
        std::exchange(*shared, nullptr)(completed, false);
    });
    TaskCore::whenCompleted(delay, [=](const TaskBase&) {
        if (!isDecided->exchange(true))
            std::exchange(*shared, nullptr)(task, true);
    });
}

} // namespace

Task<> Tasks::Delay(int milliseconds, const CancellationToken& token)
{
    checkDelay(milliseconds);
    if (milliseconds == 0)
        return FromResult(true);
    if (milliseconds == indefinite)
        return TaskCompletionSource().Task();
    return startDelay(milliseconds, token);
}

Task<> Tasks::Delay(const platform::TimeSpan& delay, const CancellationToken& token)
{
    const double milliseconds = delay.totalMilliseconds();
    checkDelay(milliseconds);
    if (milliseconds == 0 || milliseconds == indefinite)
        return Delay(wholeMilliseconds(delay), token);
    return startDelay(wholeMilliseconds(delay), token);
}

Coroutine Tasks::DelayCoroutine(int milliseconds, std::function<void(bool)> callback, CancellationToken token)
{
    const auto callbackCalled = std::make_shared<std::atomic<bool>>(false);
    const auto callOnce = [callbackCalled, callback](bool hasPassed) {
        if (!callbackCalled->exchange(true))
            callback(hasPassed);
    };
    // What the callback holds may hold the token, so the token must not own the callback.
    const auto onCancel = std::make_shared<Action>([callOnce] { callOnce(false); });
    token.Register([weak = std::weak_ptr(onCancel)] {
        if (const auto action = weak.lock())
            (*action)();
    });

    const Coroutine poll = TaskExtensions::DelayCoroutine(milliseconds, callOnce, token);
    while (!*callbackCalled && poll.step())
        co_yield poll.current();
}

TaskBase TaskCore::continueWithTimeout(const TaskBase& task, std::function<void(const TaskBase&, bool)> action,
    float timeoutSeconds, std::source_location origin)
{
    if (timeoutSeconds <= 0)
        return Task<>(task).Callback([action](const Task<>& completed) { action(completed, false); }, origin);

    const TaskBase proxy = createPending();
    const CancellationTokenSource delayCancel;
    const double milliseconds = std::min<double>(timeoutSeconds * 1000.0f, std::numeric_limits<int>::max());
    const Task<> delay = Tasks::Delay(static_cast<int>(milliseconds), delayCancel.Token());
    race(task, delay, delayCancel, [proxy, action](const TaskBase& raced, bool timedOut) {
        try {
            action(raced, timedOut);
        } catch (...) {
            CallbackTrace::SetCallbackExceptionIfNeeded(proxy, raced, ExceptionPtr::current());
            return;
        }
        timedOut ? SetCanceled(proxy) : marshal(proxy, raced);
    });
    return proxy;
}

TaskBase TaskCore::timeout(const TaskBase& task, const platform::TimeSpan& duration, std::any (*wrap)(const TaskBase&))
{
    const TaskBase outcome = createPending();
    const CancellationTokenSource delayCancel;
    race(task, Tasks::Delay(duration, delayCancel.Token()), delayCancel, [=](const TaskBase& raced, bool timedOut) {
        timedOut ? SetCanceled(outcome) : SetResult(outcome, wrap(raced));
    });
    return outcome;
}

} // namespace sdk
