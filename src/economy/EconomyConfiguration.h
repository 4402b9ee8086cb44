#pragma once

#include "sdk/services/DeviceInfo.h"

#include <string>

namespace economy {

/// The economy library's settings for this device.
class EconomyConfiguration {
public:
    static EconomyConfiguration& GetInstance()
    {
        static EconomyConfiguration configuration;
        return configuration;
    }

    /// Taken once, when the configuration is made.
    std::string DeviceID = sdk::DeviceInfo::DeviceUniqueIdentifier();

    // TODO(economy): the address that the library's back end reports for this device. Until then it is unknown.
    std::string IpAddress;
};

} // namespace economy
