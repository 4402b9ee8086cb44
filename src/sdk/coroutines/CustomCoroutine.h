#pragma once

#include "sdk/coroutines/Coroutine.h"
#include "sdk/coroutines/CoroutineStack.h"
#include "sdk/coroutines/CoroutineWaits.h"
#include "sdk/util/Exception.h"

namespace sdk {

struct UnhandledCoroutineExceptionEventArgs {
    ExceptionPtr Exception;
    CoroutineStack Stack;
};

/// What a routine is stopped with when its time-out passes.
class CoroutineTimeoutException : public Exception {
public:
    explicit CoroutineTimeoutException(const std::shared_ptr<CustomCoroutine>& coroutine);

    std::weak_ptr<CustomCoroutine> TimedOutCoroutine;
};

/// Steps one routine on a dispatcher. A yielded routine runs as its child, and an error climbs the parents until a
/// TryCatch handles it. A wrapper lives until it has finished, whether or not anybody keeps it.
class CustomCoroutine : public std::enable_shared_from_this<CustomCoroutine> {
public:
    using Ptr = std::shared_ptr<CustomCoroutine>;

    /// The routine's one live wrapper, made when there is none.
    static Ptr Wrap(const Coroutine& routine);
    static Ptr Wrap(Ptr wrapper) { return wrapper; }

    void Start();

    /// Steps until the routine waits (true) or has finished (false).
    bool MoveNext();

    /// Finishes the routine and its children; with an error unless that is none.
    void Stop(ExceptionPtr error = {});

    /// Callbacks that come after the finish run at once. One that throws replaces the error.
    Ptr OnFinished(std::function<void(const ExceptionPtr&)> callback);
    Ptr Finally(Action callback);

    /// Handles an error of type T, so that the parent goes on. The handler may also take the CoroutineStack.
    template <typename T, typename F>
    Ptr TryCatch(F handler)
    {
        return handleErrors([handler](const ExceptionPtr& error, const CoroutineStack& stack) mutable {
            const T* typed = error.as<T>();
            if (!typed)
                return false;
            if constexpr (std::is_invocable_v<F&, const T&>)
                handler(*typed);
            else
                handler(*typed, stack);
            return true;
        });
    }

    /// In seconds; 0 is none.
    float Timeout() const { return timeout; }
    Ptr SetTimeout(float seconds);
    Ptr OnTimeout(float seconds, std::function<void(const CoroutineTimeoutException&)> handler);
    bool IsTimeout() const;

    const Coroutine& WrappedEnum() const { return routine; }
    const Yielded& Current() const { return current; }
    bool Started() const { return started; }
    bool Executed() const { return executed; }
    bool Handled() const { return handled; }
    const ExceptionPtr& ExceptionThrown() const { return exceptionThrown; }
    Ptr Parent() const { return parent.lock(); }
    const Ptr& Child() const { return child; }
    std::string ToString() const { return routine.name(); }

    /// The runner sets these before the start.
    std::shared_ptr<IThreadDispatcher> ThreadDispatcher;
    CoroutineAdapterList CoroutineAdapters;
    std::function<void(const UnhandledCoroutineExceptionEventArgs&)> UnhandledException;

    Signal<const ExceptionPtr&> FinishCallback;
    Signal<> OnRunStart;
    Signal<> OnRunEnd;
    Signal<const Ptr&> ChildStarted;

private:
    explicit CustomCoroutine(Coroutine routine);

    bool stepRoutine();

    /// These tell whether the routine must now wait.
    bool awaitCurrent();
    bool awaitChild(Ptr newChild);
    bool await(std::shared_ptr<ICoroutineWait> wait);

    std::shared_ptr<ICoroutineWait> waitFor(const TaskBase& task);
    std::shared_ptr<ICoroutineWait> adapt(const Yielded& value) const;
    Ptr handleErrors(std::function<bool(const ExceptionPtr&, const CoroutineStack&)> handler);
    void post(std::function<void(CustomCoroutine&)> job);
    void armTimeout();
    void cancelTimeout();
    void finish(const ExceptionPtr& error);
    void raiseFinishCallback();
    void passErrorUp();

    Coroutine routine;
    Yielded current;
    std::weak_ptr<CustomCoroutine> parent;
    Ptr child;
    float startTime;
    float timeout = 0;
    std::shared_ptr<ITimer> timeoutTimer;
    CoroutineStack stack;
    ExceptionPtr exceptionThrown;
    bool started = false;
    bool executed = false;
    bool handled = false;

    /// While the parent starts this one from its own step, it goes on by itself and must not be resumed.
    bool willRunParent = false;
};

} // namespace sdk
