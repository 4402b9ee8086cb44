#include "sdk/identity/LoginMonitor.h"

#include "sdk/logging/Logger.h"
#include "sdk/services/IDeviceInfoDetector.h"
#include "sdk/services/ServiceUtils.h"
#include "sdk/tasks/Delay.h"
#include "sdk/tasks/TaskUtil.h"
#include "sdk/tracking/ITrackService.h"
#include "sdk/util/IPreferences.h"
#include "sdk/util/WeakCall.h"

#include <algorithm>

namespace sdk {

namespace {

using MonitorLog = Log<LoginMonitor>;

constexpr const char* directChannel = "direct";

} // namespace

LoginMonitor::LoginMonitor(std::shared_ptr<UlvassoCommonSettings> settings,
    std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<ITrackService> trackService,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector)
    : serviceClient(std::move(serviceClient))
    , trackService(std::move(trackService))
    , preferences(std::move(preferences))
    , deviceInfoDetector(std::move(deviceInfoDetector))
    , settings(std::move(settings))
{
}

void LoginMonitor::BeginMonitoring(std::shared_ptr<IAuthFlow> flow)
{
    authFlow = std::move(flow);
    isRunning = true;
    if (servicesAvailable)
        releaseWaiters();
    runTurn();
}

void LoginMonitor::EndMonitoring()
{
    if (!isRunning)
        return;
    isRunning = false;
    authFlow = nullptr;
    servicesReadyTaskSource = {};
}

void LoginMonitor::runTurn()
{
    if (!isRunning)
        return;
    MonitorLog::Trace("Monitoring Loop Invoked");
    Check().Callback(whileAlive(this, [this] { pauseBeforeNextTurn(); }));
}

void LoginMonitor::pauseBeforeNextTurn()
{
    if (!isRunning)
        return;
    // A delay of 0 ends at once, and the loop would never give the frame back.
    const int milliseconds = std::max(1, static_cast<int>(settings->LoginMonitoringInterval * 1000));
    Tasks::Delay(milliseconds).Callback(whileAlive(this, [this] { runTurn(); }));
}

Task<> LoginMonitor::Check()
{
    return TaskUtil::RunExclusively([self = shared_from_this()] { return self->checkNow(); });
}

Task<> LoginMonitor::checkNow()
{
    const std::shared_ptr<IAuthFlow> flow = authFlow;
    if (!flow)
        return Tasks::FromResult(true);
    if (flow->AllLoggedIn()) {
        MonitorLog::Trace("All channels already logged in.");
        return Tasks::FromResult(true);
    }
    MonitorLog::Debug("Not all channels are logged in yet. Attempting login.");
    return flow->ReconnectAll().Callback(whileAlive(this, [this, flow] { reconnectEnded(*flow); }));
}

void LoginMonitor::reconnectEnded(const IAuthFlow& flow)
{
    MonitorLog::Trace("Status of login completion: {0}", flow.AllLoggedIn());
    if (flow.AllLoggedIn()) {
        MonitorLog::Info("Logged in.");
        LoginCompleted.raise();
    }
    if (!servicesAvailable && serviceClient->Session())
        announceServices();
    MonitorLog::Trace("Completed attempt to reconnect all.");
}

void LoginMonitor::announceServices()
{
    MonitorLog::Info("Services available.");
    servicesAvailable = true;

    const Taxonomy device(
        settings->GameSkuVersion, deviceInfoDetector->OperatingSystem(), deviceInfoDetector->DeviceModel(), {}, {});
    ServiceUtils::DiscardErrors(
        trackService->LogAssociate("device_session", deviceInfoDetector->DeviceUniqueIdentifier(), device, {}, {}, {}));
    if (preferences->GetInt(InstallFlagKey, 0) == 0) {
        preferences->SetInt(InstallFlagKey, 1);
        ServiceUtils::DiscardErrors(trackService->LogInstall(directChannel, {}, {}, {}));
    }
    ServiceUtils::DiscardErrors(trackService->LogVisit(false, {}, directChannel, {}, {}, {}, {}));

    releaseWaiters();
    ServicesAvailable.raise();
}

void LoginMonitor::releaseWaiters()
{
    if (const TaskCompletionSource<> source = servicesReadyTaskSource; !source.Task().IsCompleted())
        source.SetResult(true);
}

} // namespace sdk
