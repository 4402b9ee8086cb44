/*
 * Drives a Coroutine on a dispatcher and waits for what it yields: child routines, tasks, waits or
 * values that an adapter converts. MoveNext steps the routine until something is pending, and the
 * wait then posts MoveNext again. Every ending goes through Stop to finish, which runs the
 * callbacks and then either resumes the parent or hands it the unhandled error. A registry keeps
 * each unfinished wrapper alive and ties it to its routine.
 */
#include "sdk/coroutines/CustomCoroutine.h"

#include "sdk/logging/Logger.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/util/Teardown.h"
#include "sdk/util/TimeUtil.h"

#include <map>
#include <mutex>
#include <utility>

namespace sdk {

namespace {

std::mutex registryMutex;
std::map<Coroutine, CustomCoroutine::Ptr> createdEnumerators;

const Teardown teardown(Teardown::Stage::PendingWork, [] {
    // Declared before the lock and so destroyed after it, which means the wrappers are released
    // with the mutex free.
    decltype(createdEnumerators) unfinished;
    const std::lock_guard lock(registryMutex);
    unfinished.swap(createdEnumerators);
});

void unregister(const Coroutine& routine)
{
    const std::lock_guard lock(registryMutex);
    createdEnumerators.erase(routine);
}

} // namespace

CoroutineTimeoutException::CoroutineTimeoutException(const std::shared_ptr<CustomCoroutine>& coroutine)
    : Exception("Coroutine has timed out: " + coroutine->ToString())
    , TimedOutCoroutine(coroutine)
{
}

CustomCoroutine::CustomCoroutine(Coroutine routine)
    : routine(std::move(routine))
    , startTime(TimeUtil::CurrentTime())
{
}

CustomCoroutine::Ptr CustomCoroutine::Wrap(const Coroutine& routine)
{
    const std::lock_guard lock(registryMutex);
    // Copies of a Coroutine compare equal, so wrapping the same unfinished routine again gives the
    // same wrapper, with its handlers and timeout.
    Ptr& wrapper = createdEnumerators[routine];
    if (!wrapper)
        wrapper.reset(new CustomCoroutine(routine));
    return wrapper;
}

void CustomCoroutine::Start()
{
    if (!ThreadDispatcher)
        throw InvalidOperationException("A coroutine needs a dispatcher to start: begin it with a runner.");
    if (std::exchange(started, true))
        return;
    if (timeout != 0)
        armTimeout();
    post(&CustomCoroutine::MoveNext);
}

// Gives true while the routine waits for something and false once it has ended. The loop takes
// yields that are already complete one after another, without a trip through the dispatcher.
bool CustomCoroutine::MoveNext()
{
    // Finishing removes the wrapper from the registry, so this reference keeps it alive until the
    // method returns.
    const Ptr self = shared_from_this();
    try {
        while (!executed) {
            if (!stepRoutine()) {
                Stop();
                return false;
            }
            if (const auto* error = current.as<ExceptionPtr>()) {
                Stop(*error);
                return false;
            }
            if (!executed && awaitCurrent())
                return true;
        }
    } catch (...) {
        Stop(ExceptionPtr::current());
    }
    return false;
}

bool CustomCoroutine::stepRoutine()
{
    OnRunStart.raise();
    const bool isRunning = routine.step();
    OnRunEnd.raise();
    current = isRunning ? routine.current() : Yielded();
    return isRunning;
}

bool CustomCoroutine::awaitCurrent()
{
    if (const auto* wrapper = current.as<Ptr>())
        return awaitChild(*wrapper);
    if (const auto* childRoutine = current.as<Coroutine>())
        return awaitChild(Wrap(*childRoutine));
    if (const auto* task = current.as<TaskBase>())
        return await(waitFor(*task));
    if (const auto* wait = current.as<std::shared_ptr<ICoroutineWait>>())
        return await(*wait);
    return await(adapt(current));
}

bool CustomCoroutine::awaitChild(Ptr newChild)
{
    // Storing the child lets finish stop it if this routine ends first.
    current = child = newChild;
    newChild->parent = weak_from_this();
    ChildStarted.raise(newChild);
    // A child that ends during Start must not call MoveNext on this routine, which is still inside
    // its own loop. The flag prevents that, and the false result makes the loop go on instead.
    newChild->willRunParent = true;
    newChild->Start();
    newChild->willRunParent = false;
    return !newChild->executed;
}

bool CustomCoroutine::await(std::shared_ptr<ICoroutineWait> wait)
{
    current = wait;
    // A wait that is already done may never call back: WaitForNotify, for one, only calls what was
    // registered before Notify.
    if (executed || wait->IsDone())
        return false;

    const auto resume = [weak = weak_from_this()] {
        if (const Ptr self = weak.lock())
            self->post(&CustomCoroutine::MoveNext);
    };
    wait->NotifyWhenDone(resume, *ThreadDispatcher);
    return true;
}

std::shared_ptr<ICoroutineWait> CustomCoroutine::waitFor(const TaskBase& task)
{
    const auto wait = std::make_shared<WaitForNotify>();
    // The task's outcome is posted to the dispatcher before it touches the routine. If that
    // happens before await looks, a success shows as a finished wait and a failure as an executed
    // routine, and neither registers a callback.
    TaskCore::whenCompleted(task, [weak = weak_from_this(), wait](const TaskBase& completed) {
        const auto carryOn = [wait, completed](CustomCoroutine& self) {
            if (completed.IsFaulted())
                self.Stop(firstInnerError(completed));
            else if (completed.IsCanceled())
                self.Stop(Exception("Task was canceled"));
            else
                wait->Notify();
        };
        if (const Ptr self = weak.lock())
            self->post(carryOn);
    });
    return wait;
}

std::shared_ptr<ICoroutineWait> CustomCoroutine::adapt(const Yielded& value) const
{
    // Adapters are asked in order and the first one that gives a wait wins. If none does, the
    // exception is caught in MoveNext and ends the routine.
    for (const auto& adapter : CoroutineAdapters) {
        if (auto wait = adapter->Convert(value))
            return wait;
    }
    const auto* text = value.as<std::string>();
    throw Exception("Unexpected object returned from custom coroutine: " + (text ? *text : "an engine wait"));
}

void CustomCoroutine::post(std::function<void(CustomCoroutine&)> job)
{
    // A wrapper that was never begun has no thread of its own yet.
    const Action bound = [self = shared_from_this(), job = std::move(job)] { job(*self); };
    ThreadDispatcher ? ThreadDispatcher->Invoke(bound) : bound();
}

void CustomCoroutine::Stop(ExceptionPtr error)
{
    post([error](CustomCoroutine& self) { self.finish(error); });
}

void CustomCoroutine::finish(const ExceptionPtr& error)
{
    // The first ending wins. A timeout, a late task failure or a Stop that comes afterwards
    // changes nothing.
    if (std::exchange(executed, true))
        return;

    cancelTimeout();
    if (const auto* wait = current.as<std::shared_ptr<ICoroutineWait>>(); wait && *wait)
        (*wait)->Cancel();
    exceptionThrown = error;
    if (child)
        child->Stop();
    // The stack is taken before the callbacks run, because error handlers receive it.
    stack = CoroutineStack(shared_from_this());
    raiseFinishCallback();
    unregister(routine);

    // A child that is stopped along with its parent resumes nobody: the parent's own finish decides what goes on.
    if (exceptionThrown && !handled)
        passErrorUp();
    else if (const Ptr waiting = Parent(); waiting && !willRunParent)
        waiting->MoveNext();
}

void CustomCoroutine::raiseFinishCallback()
{
    try {
        FinishCallback.raise(exceptionThrown);
    } catch (...) {
        // An error thrown by a callback replaces the routine's own and counts as unhandled, so it
        // goes up even if a handler had accepted the earlier one.
        exceptionThrown = ExceptionPtr::current();
        handled = false;
    }
    FinishCallback.clear();
}

void CustomCoroutine::passErrorUp()
{
    if (const Ptr waiting = Parent())
        waiting->Stop(exceptionThrown);
    else if (UnhandledException)
        UnhandledException({exceptionThrown, stack});
    else
        Log<CustomCoroutine>::Error(exceptionThrown, "Unhandled coroutine exception: {0}", stack);
}

CustomCoroutine::Ptr CustomCoroutine::OnFinished(std::function<void(const ExceptionPtr&)> callback)
{
    const auto posted = [this, callback = std::move(callback)](const ExceptionPtr& error) {
        post([callback, error](CustomCoroutine&) { callback(error); });
    };
    // On a routine that has already ended, the callback is posted at once with the stored error,
    // which is empty after a normal end.
    if (executed)
        posted(exceptionThrown);
    else
        FinishCallback.add(posted);
    return shared_from_this();
}

CustomCoroutine::Ptr CustomCoroutine::Finally(Action callback)
{
    return OnFinished([callback = std::move(callback)](const ExceptionPtr&) { callback(); });
}

CustomCoroutine::Ptr CustomCoroutine::handleErrors(
    std::function<bool(const ExceptionPtr&, const CoroutineStack&)> handler)
{
    // The handler also runs after a normal end and must cope with an empty error. Once one handler
    // accepts, later ones are skipped. A handler added after the end comes too late to stop the
    // error from going up.
    return OnFinished([this, handler = std::move(handler)](const ExceptionPtr& error) {
        if (!handled)
            handled = handler(error, stack);
    });
}

CustomCoroutine::Ptr CustomCoroutine::SetTimeout(float seconds)
{
    timeout = seconds;
    // Before the start only the value is stored, and Start arms the timer. While the routine runs,
    // 0 removes the timeout and another value restarts the timer at its full length: SetTimeout(5)
    // after 8 of 10 seconds gives 5 more.
    if (timeout == 0 || !started || executed)
        cancelTimeout();
    else if (timeoutTimer)
        timeoutTimer->RestartWithTime(timeout);
    else
        armTimeout();
    return shared_from_this();
}

CustomCoroutine::Ptr CustomCoroutine::OnTimeout(
    float seconds, std::function<void(const CoroutineTimeoutException&)> handler)
{
    return SetTimeout(seconds)->TryCatch<CoroutineTimeoutException>(std::move(handler));
}

bool CustomCoroutine::IsTimeout() const
{
    return timeout > 0 && TimeUtil::CurrentTime() - startTime > timeout;
}

void CustomCoroutine::armTimeout()
{
    timeoutTimer = ThreadDispatcher->StartTimer(timeout, [weak = weak_from_this()] {
        if (const Ptr self = weak.lock()) {
            // The timer has fired, so it is forgotten first, and cancelTimeout in finish finds
            // nothing to cancel.
            self->timeoutTimer.reset();
            self->Stop(CoroutineTimeoutException(self));
        }
    });
}

void CustomCoroutine::cancelTimeout()
{
    // The field is cleared before the call, so a repeated cancel does nothing.
    if (const std::shared_ptr<ITimer> timer = std::exchange(timeoutTimer, nullptr))
        timer->Cancel();
}

} // namespace sdk
