#pragma once

#include "sdk/util/ClientId.h"

#include <string>

namespace sdk {

/// The device facts that the service packages need.
class IDeviceInfoDetector {
public:
    virtual ~IDeviceInfoDetector() = default;

    virtual sdk::ClientId ClientId() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceUniqueIdentifier() const = 0;
};

} // namespace sdk
