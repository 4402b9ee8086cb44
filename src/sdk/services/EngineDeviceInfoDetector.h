#pragma once

#include "sdk/services/IDeviceInfoDetector.h"

namespace sdk {

/// The device facts as the engine knows them.
class EngineDeviceInfoDetector : public IDeviceInfoDetector {
public:
    sdk::ClientId ClientId() const override;
    std::string OperatingSystem() const override;
    std::string DeviceModel() const override;
    std::string DeviceUniqueIdentifier() const override;
};

} // namespace sdk
