#pragma once

#include "sdk/util/ClientId.h"

namespace sdk {

/// The device facts that the service packages need.
// TODO(sdk services): the system, the model, the device's id and the engine's detector are missing.
class IDeviceInfoDetector {
public:
    virtual ~IDeviceInfoDetector() = default;
    virtual sdk::ClientId ClientId() const = 0;
};

} // namespace sdk
