/*
 * Starts coroutines with a shared dispatcher, adapters and error handling, and passes the same
 * setup on to every child they start. It also tracks the routine being stepped, which is how
 * Exclusive finds its caller and makes it wait for the run that holds the same function name.
 */
#include "sdk/coroutines/Coroutines.h"

#include "sdk/logging/Logger.h"
#include "sdk/util/WeakCall.h"

#include <utility>

namespace sdk {

Coroutines::Coroutines(std::shared_ptr<IThreadDispatcher> threadDispatcher, CoroutineAdapterList coroutineAdapters)
    : threadDispatcher(std::move(threadDispatcher))
    , coroutineAdapters(std::move(coroutineAdapters))
{
}

CustomCoroutine::Ptr Coroutines::Begin(const Coroutine& routine)
{
    return Begin(CustomCoroutine::Wrap(routine));
}

CustomCoroutine::Ptr Coroutines::Begin(CustomCoroutine::Ptr wrapper)
{
    // A wrapper that has already started is returned as it is, since wiring it twice would add the
    // handlers twice.
    if (!wrapper->Started()) {
        wire(wrapper);
        wrapper->Start();
    }
    return wrapper;
}

void Coroutines::wire(const CustomCoroutine::Ptr& wrapper)
{
    wrapper->CoroutineAdapters = coroutineAdapters;
    wrapper->ThreadDispatcher = threadDispatcher;
    wrapper->UnhandledException = [weak = weak_from_this()](const UnhandledCoroutineExceptionEventArgs& args) {
        // The wrapper may outlive this runner, so the error is logged when the runner is gone as
        // well as when nobody listens.
        if (const auto self = weak.lock(); self && self->UnhandledException.hasHandlers())
            self->UnhandledException.raise(args);
        else
            Log<Coroutines>::Error(args.Exception, "Unhandled coroutine exception: {0}", args.Stack);
    };
    wrapper->OnRunStart.add(whileAlive(this, [this, weak = std::weak_ptr(wrapper)] { runningCoroutine = weak; }));
    wrapper->OnRunEnd.add(whileAlive(this, [this] { runningCoroutine.reset(); }));
    // A child is wired when its parent announces it, before its start, because Start throws
    // without a dispatcher. Its own children follow in the same way.
    wrapper->ChildStarted.add(whileAlive(this, [this](const CustomCoroutine::Ptr& child) { wire(child); }));
}

Coroutine Coroutines::Exclusive()
{
    if (const std::shared_ptr<ICoroutineWait> turn = claimExclusivity())
        co_yield turn;
}

std::shared_ptr<ICoroutineWait> Coroutines::claimExclusivity()
{
    // Exclusive is itself a child routine, so the one being stepped here is Exclusive's wrapper,
    // and the routine that yielded it is the parent. A routine begun directly has no parent and
    // gets the exception.
    const CustomCoroutine::Ptr running = runningCoroutine.lock();
    const CustomCoroutine::Ptr caller = running ? running->Parent() : nullptr;
    if (!caller)
        throw InvalidOperationException("Exclusive must be yielded from a running routine.");

    const std::string function = caller->ToString();
    // The key is the function's name, not the routine, so separate calls of one function meet at
    // the same entry. The first caller becomes the holder, and its entry goes when it finishes.
    const auto [holder, isFirst] = exclusiveCoroutines.try_emplace(function, caller);
    if (isFirst) {
        caller->Finally(whileAlive(this, [this, function] { exclusiveCoroutines.erase(function); }));
        return nullptr;
    }
    const auto turn = std::make_shared<WaitForNotify>();
    holder->second->Finally([turn] { turn->Notify(); });
    return turn;
}

void Coroutines::Dispose()
{
    Log<Coroutines>::Trace("Coroutines.Dispose called.");
    // Adapters are disposed once, however often this is called.
    if (std::exchange(disposed, true))
        return;
    for (const auto& adapter : coroutineAdapters)
        adapter->Dispose();
}

CoroutinesPackage::CoroutinesPackage(std::shared_ptr<IThreadDispatcher> threadDispatcher, CoroutineAdapterList adapters)
    : runner(std::make_shared<sdk::Coroutines>(std::move(threadDispatcher), std::move(adapters)))
{
}

} // namespace sdk
