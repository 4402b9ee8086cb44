#pragma once

#include "sdk/tracking/ITrackService.h"
#include "sdk/util/IDisposable.h"

namespace sdk {

class BatchedTrackServiceBase;
class IDeviceInfoDetector;
class IHeartBeat;
class INetPackage;
class IPreferences;
class IServicesCommonPackage;
class IThreadDispatcher;
struct BatchedTrackSettings;

/// The package that offers the track service.
class ITrackPackage : public IDisposable {
public:
    virtual std::shared_ptr<ITrackService> Service() const = 0;

    /// The same service, with its events and SendImmediately.
    virtual std::shared_ptr<BatchedTrackServiceBase> BatchedService() const = 0;
};

using TrackPackageBase = ITrackPackage;

/// Builds the batching track service over the direct one and two queues on disk.
class TrackPackage : public TrackPackageBase {
public:
    TrackPackage(const IServicesCommonPackage& servicesCommon, const std::shared_ptr<IHeartBeat>& heartBeat,
        const INetPackage& net, std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector,
        const std::shared_ptr<IThreadDispatcher>& threadDispatcher, const std::shared_ptr<IPreferences>& prefs,
        const std::string& storagePath, std::shared_ptr<sdk::BatchedTrackSettings> batchedTrackSettings = {});
    ~TrackPackage() override { TrackPackage::Dispose(); }

    std::shared_ptr<ITrackService> Service() const override;
    std::shared_ptr<BatchedTrackServiceBase> BatchedService() const override { return batchedService; }
    void Dispose() override;
    static bool IsHighPriorityTrackCall(const ITrackCall& trackCall);

    /// Sends at once, without a queue.
    std::shared_ptr<ITrackService> RawService;
    std::shared_ptr<sdk::BatchedTrackSettings> BatchedTrackSettings;

private:
    std::shared_ptr<BatchedTrackServiceBase> batchedService;
};

} // namespace sdk
