#include "sdk/tracking/TrackPackage.h"

#include "sdk/net/NetPackage.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/tracking/BatchedTrackService.h"
#include "sdk/tracking/FileTrackStorage.h"
#include "sdk/tracking/TrackServiceJson.h"

#include <filesystem>
#include <set>

namespace sdk {

TrackPackage::TrackPackage(const IServicesCommonPackage& servicesCommon, const std::shared_ptr<IHeartBeat>& heartBeat,
    const INetPackage& net, std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector,
    const std::shared_ptr<IThreadDispatcher>& threadDispatcher, const std::shared_ptr<IPreferences>&,
    const std::string& storagePath, std::shared_ptr<sdk::BatchedTrackSettings> settings)
    : RawService(std::make_shared<TrackServiceJson>(servicesCommon.Client(), std::move(deviceInfoDetector)))
    , BatchedTrackSettings(settings ? std::move(settings) : std::make_shared<sdk::BatchedTrackSettings>())
{
    const auto storage = [&](const char* directory, const std::shared_ptr<BatcherSettings>& limits) {
        return std::make_shared<FileTrackStorage>(threadDispatcher, RawService->GetTrackCallFactory(),
            std::filesystem::path(storagePath) / directory, limits);
    };
    batchedService = std::make_shared<BatchedTrackService>(RawService, servicesCommon.Client(), net.NetStatus(),
        *heartBeat, BatchedTrackSettings, storage("trackCallsNormal", BatchedTrackSettings->NormalPrioritySettings),
        storage("trackCallsHigh", BatchedTrackSettings->HighPrioritySettings), IsHighPriorityTrackCall);
}

std::shared_ptr<ITrackService> TrackPackage::Service() const
{
    return batchedService;
}

void TrackPackage::Dispose()
{
    batchedService->Dispose();
}

bool TrackPackage::IsHighPriorityTrackCall(const ITrackCall& trackCall)
{
    static const std::set<std::string_view> highPriorityTypes{"language", "session", "install", "installSendKey",
        "uninstall", "milestone", "level", "economy", "payment", "socialNetworkTransition", "demographic"};
    return highPriorityTypes.contains(trackCall.TrackType());
}

} // namespace sdk
