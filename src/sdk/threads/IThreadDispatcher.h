#pragma once

#include "sdk/util/Action.h"
#include "sdk/util/IDisposable.h"
#include "sdk/util/Signal.h"

namespace sdk {

/// An armed one-shot timer. It fires also when nobody keeps it.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void Cancel() = 0;
    virtual void RestartWithTime(float newTime) = 0;
};

/// A source of ticks on a dispatcher's thread. It ticks until it is disposed or destroyed.
class IHeartBeat : public IDisposable {
public:
    Signal<> HeartBeat;
};

/// A place where jobs run on one known thread.
class IThreadDispatcher : public IDisposable {
public:
    /// Runs the job at once when called on the dispatcher's thread, and queues it otherwise.
    virtual void Invoke(Action action) = 0;
    virtual std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) = 0;
    virtual std::shared_ptr<IHeartBeat> GenerateHeartBeat() = 0;
};

} // namespace sdk
