#pragma once

#include "sdk/net/INetStatus.h"
#include "sdk/net/NetSettings.h"

namespace sdk {

/// The online state, its events and the periodic check. It starts offline. Made with std::make_shared.
class NetStatusBase : public INetStatus, public std::enable_shared_from_this<NetStatusBase> {
public:
    explicit NetStatusBase(std::shared_ptr<NetSettings> settings)
        : settings(std::move(settings))
    {
    }

    bool IsOnline() const override { return online; }
    void SetIsOnline(bool isOnline) override;
    bool IsLagging() const override;

    Task<> WaitUntilOnline() override;
    Task<> RunWhenOnline(std::function<void(bool)> action, float timeout) override;
    Task<> WaitForFirstCheck() override;
    void AfterFirstCheckPerformed(std::function<void(bool)> action) override;
    void StartPeriodicCheck() override;
    void StopPeriodicCheck() override { periodicCheckRunning = false; }

    void NotifyRequestStarted(float timeout) override;
    void NotifyRequestSuccess() override;
    void NotifyRequestError() override;
    void Dispose() override;

    /// Finds out afresh whether the device is online.
    virtual Task<bool> ActiveCheck() = 0;

protected:
    std::shared_ptr<NetSettings> settings;

private:
    bool continuesLoop(int loop) const;
    void runCheck(int loop);
    void checkEnded(int loop, const Task<bool>& check);

    bool disposed = false;
    bool online = false;
    bool firstCheckPerformed = false;
    float lagTime = 0;
    bool checkingRequest = false;
    bool lagging = false;
    bool periodicCheckRunning = false;

    /// Ends a stopped loop that is still waiting when the next one starts.
    int currentLoop = 0;
    TaskCompletionSource<> nextOnline;
    TaskCompletionSource<> firstCheck;
};

} // namespace sdk
