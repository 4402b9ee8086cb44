#pragma once

#include <string>

namespace sdk {

/// Where the service back end is, and who calls it.
struct ServicesSettings {
    std::string QorvexAppId;

    /// Ends in "/".
    std::string QorvexServiceUrl;

    /// Seconds for one call; 0 or less is no limit.
    float ServiceTimeout = 10.0f;
};

} // namespace sdk
