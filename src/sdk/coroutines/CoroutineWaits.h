#pragma once

#include "sdk/threads/IThreadDispatcher.h"

namespace sdk {

struct Yielded;

/// Something that a custom coroutine can yield and wait for.
class ICoroutineWait {
public:
    virtual ~ICoroutineWait() = default;
    virtual bool IsDone() const = 0;
    virtual void Cancel() = 0;
    virtual void NotifyWhenDone(Action callback, IThreadDispatcher& threadDispatcher) = 0;
};

/// Turns yielded values that a custom coroutine does not know into waits.
class ICoroutineAdapter : public IDisposable {
public:
    /// Null for a value that this adapter does not know either.
    virtual std::shared_ptr<ICoroutineWait> Convert(const Yielded& value) = 0;
};

using CoroutineAdapterList = std::vector<std::shared_ptr<ICoroutineAdapter>>;

/// Waits for a time on the coroutine's dispatcher: `co_yield std::make_shared<Wait>(2.0f)`.
class Wait : public ICoroutineWait {
public:
    explicit Wait(float timeInSeconds)
        : timeInSeconds(timeInSeconds)
    {
    }

    bool IsDone() const override { return *done; }
    void Cancel() override;
    void NotifyWhenDone(Action callback, IThreadDispatcher& threadDispatcher) override;

private:
    float timeInSeconds;
    std::shared_ptr<ITimer> timer;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

/// Waits until somebody calls Notify.
class WaitForNotify : public ICoroutineWait {
public:
    void Notify();

    bool IsDone() const override { return notified; }
    void Cancel() override {}
    void NotifyWhenDone(Action callback, IThreadDispatcher&) override { callbacks.push_back(std::move(callback)); }

private:
    bool notified = false;
    std::vector<Action> callbacks;
};

} // namespace sdk
