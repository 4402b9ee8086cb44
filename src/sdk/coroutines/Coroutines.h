#pragma once

#include "sdk/coroutines/CustomCoroutine.h"

#include <map>

namespace sdk {

/// Runs routines on one dispatcher, with one list of adapters. Make it with std::make_shared.
class Coroutines : public IDisposable, public std::enable_shared_from_this<Coroutines> {
public:
    Coroutines(std::shared_ptr<IThreadDispatcher> threadDispatcher, CoroutineAdapterList coroutineAdapters);

    CustomCoroutine::Ptr Begin(const Coroutine& routine);
    CustomCoroutine::Ptr Begin(CustomCoroutine::Ptr wrapper);

    /// Yielded by a routine, waits for the earlier run of the same function that yielded it, if that is unfinished.
    Coroutine Exclusive();

    void Dispose() override;

    /// Hears the errors that no routine handled. Without a handler they are logged.
    Signal<const UnhandledCoroutineExceptionEventArgs&> UnhandledException;

private:
    void wire(const CustomCoroutine::Ptr& wrapper);

    /// What the running routine's caller must wait for, or null when it now holds the exclusivity itself.
    std::shared_ptr<ICoroutineWait> claimExclusivity();

    std::shared_ptr<IThreadDispatcher> threadDispatcher;
    CoroutineAdapterList coroutineAdapters;
    std::map<std::string, CustomCoroutine::Ptr> exclusiveCoroutines;
    std::weak_ptr<CustomCoroutine> runningCoroutine;
    bool disposed = false;
};

/// The package that offers a coroutine runner.
class ICoroutinesPackage : public IDisposable {
public:
    virtual const std::shared_ptr<sdk::Coroutines>& Coroutines() const = 0;
};

/// Builds a coroutine runner and holds it.
class CoroutinesPackage : public ICoroutinesPackage {
public:
    CoroutinesPackage(std::shared_ptr<IThreadDispatcher> threadDispatcher, CoroutineAdapterList adapters);

    const std::shared_ptr<sdk::Coroutines>& Coroutines() const override { return runner; }
    void Dispose() override { runner->Dispose(); }

private:
    std::shared_ptr<sdk::Coroutines> runner;
};

} // namespace sdk
