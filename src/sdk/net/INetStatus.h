#pragma once

#include "sdk/tasks/Task.h"
#include "sdk/util/IDisposable.h"
#include "sdk/util/Signal.h"

namespace sdk {

/// Tells whether the device is online, and whether the network lags. Main thread only.
class INetStatus : public IDisposable {
public:
    virtual bool IsOnline() const = 0;
    virtual void SetIsOnline(bool isOnline) = 0;
    virtual bool IsLagging() const = 0;

    /// Has no time limit.
    virtual Task<> WaitUntilOnline() = 0;

    /// Tells the action whether the device came online in time.
    virtual Task<> RunWhenOnline(std::function<void(bool)> action, float timeout) = 0;
    virtual Task<> WaitForFirstCheck() = 0;

    /// Tells the action whether the device is online, once that is known.
    virtual void AfterFirstCheckPerformed(std::function<void(bool)> action) = 0;
    virtual void StartPeriodicCheck() = 0;
    virtual void StopPeriodicCheck() = 0;

    virtual void NotifyRequestStarted(float timeout) = 0;
    virtual void NotifyRequestSuccess() = 0;
    virtual void NotifyRequestError() = 0;

    Signal<> WentOnline;
    Signal<> WentOffline;
    Signal<> StatusChanged;

    /// Raised for every verdict, changed or not.
    Signal<> ConnectionUpdated;
    Signal<> FirstCheckPerformed;
};

} // namespace sdk
