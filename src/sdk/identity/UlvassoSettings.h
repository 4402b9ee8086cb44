#pragma once

#include <string>

namespace sdk {

/// What all logins share.
struct UlvassoCommonSettings {
    /// The first taxonomy level of the logins' tracking calls.
    std::string GameSkuVersion;

    /// Seconds between login checks.
    float LoginMonitoringInterval = 0;
};

/// The settings of the device's own login.
struct UlvassoAnonymousSettings {
    /// The label of the session in a secure credential store, where there is one.
    std::string AnonymousSessionIosKeychainLabel;
};

} // namespace sdk
