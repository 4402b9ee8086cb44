#pragma once

#include "sdk/tracking/ITrackService.h"

namespace sdk {

class IDeviceInfoDetector;
class IHeartBeat;
class INetPackage;
class IPreferences;
class IServicesCommonPackage;
class IThreadDispatcher;

/// The package that offers the track service.
class ITrackPackage {
public:
    virtual ~ITrackPackage() = default;
    virtual std::shared_ptr<ITrackService> Service() const = 0;
};

/// Builds the batching track service.
// TODO(tracking): build the real service, and take batching settings.
class TrackPackage : public ITrackPackage {
public:
    TrackPackage(const IServicesCommonPackage& servicesCommon, std::shared_ptr<IHeartBeat> heartBeat,
        const INetPackage& net, std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector,
        std::shared_ptr<IThreadDispatcher> dispatcher, std::shared_ptr<IPreferences> preferences,
        const std::string& storagePath)
    {
    }

    std::shared_ptr<ITrackService> Service() const override { return service; }

private:
    std::shared_ptr<ITrackService> service = std::make_shared<ITrackService>();
};

} // namespace sdk
