#pragma once

#include "platform/base/Handles.h"
#include "platform/device/Device.h"

#include <string>

namespace sdk {

/// The log category of the device and screen queries.
class DeviceInfoLog {};

/// What the SDK reports about the device.
class DeviceInfo {
public:
    // TODO(sdk services): derive the identifier. Until then these members answer as an inactive feature would.
    static std::string DeviceUniqueIdentifier() { return platform::Device::uniqueId(); }
};

} // namespace sdk
