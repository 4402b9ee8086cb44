#pragma once

#include "sdk/identity/IAuthFlow.h"
#include "sdk/identity/UlvassoSettings.h"
#include "sdk/util/IDisposable.h"

namespace sdk {

class IDeviceInfoDetector;
class IPreferences;
class ITrackService;

/// Keeps an authentication flow logged in. Main thread only.
class ILoginMonitor : public IDisposable {
public:
    /// Null when not monitoring.
    virtual std::shared_ptr<IAuthFlow> AuthFlow() const = 0;
    virtual void BeginMonitoring(std::shared_ptr<IAuthFlow> authFlow) = 0;
    virtual Task<> Check() = 0;
    virtual void EndMonitoring() = 0;
    virtual Task<> WaitForServices() const = 0;

    /// Raised when a check has brought every channel in.
    Signal<> LoginCompleted;

    /// Raised once, when the service client first has a session.
    Signal<> ServicesAvailable;
};

using LoginMonitorBase = ILoginMonitor;

/// Checks the flow at intervals, and sends the tracking calls of a start once there is a session.
class LoginMonitor : public LoginMonitorBase, public std::enable_shared_from_this<LoginMonitor> {
public:
    static constexpr const char* InstallFlagKey = "qdk.track.logInstallCallMade";

    LoginMonitor(std::shared_ptr<UlvassoCommonSettings> settings, std::shared_ptr<IServiceClient> serviceClient,
        std::shared_ptr<ITrackService> trackService, std::shared_ptr<IPreferences> preferences,
        std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector);

    std::shared_ptr<IAuthFlow> AuthFlow() const override { return authFlow; }
    void BeginMonitoring(std::shared_ptr<IAuthFlow> flow) override;
    Task<> Check() override;
    void EndMonitoring() override;
    Task<> WaitForServices() const override { return servicesReadyTaskSource.Task(); }
    void Dispose() override { isRunning = false; }

private:
    void runTurn();
    void pauseBeforeNextTurn();
    Task<> checkNow();
    void reconnectEnded(const IAuthFlow& flow);
    void announceServices();
    void releaseWaiters();

    std::shared_ptr<IServiceClient> serviceClient;
    std::shared_ptr<ITrackService> trackService;
    std::shared_ptr<IPreferences> preferences;
    std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector;
    std::shared_ptr<UlvassoCommonSettings> settings;
    bool isRunning = false;
    bool servicesAvailable = false;
    std::shared_ptr<IAuthFlow> authFlow;
    TaskCompletionSource<> servicesReadyTaskSource;
};

} // namespace sdk
