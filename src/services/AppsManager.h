#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells whether another app is installed, and counts the apps of a built-in watch list as they come and go.
class AppsManager {
public:
    static constexpr const char* PQN_SLOTS_ID = "example.luckyreels.pqn";
    static constexpr const char* PLIMSETT_SLOTS_ID = "example.luckyreels.plimsett";
    static constexpr const char* MVL_ID = "example.luckyreels.mvl";
    static constexpr const char* JXT_ID = "example.luckyreels.jxt";
    static constexpr const char* storedListKey = "google_app_check_list";

    /// An app is installed when the device can launch it.
    static bool isBundleIdInstalled(const std::string& appBundleID);

    /// Once for each load, for players in the experiment.
    static void logAppsInstalled();
};

} // namespace casino
