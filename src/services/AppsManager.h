#pragma once

#include "core/Prelude.h"

namespace casino {

/// Reports which of our other apps are installed.
class AppsManager {
public:
    // TODO(services): not built yet; these members answer as an inactive feature would.
    static void logAppsInstalled() {}
    static bool isBundleIdInstalled(const std::string& bundleId) { return false; }
    static constexpr const char* PQN_SLOTS_ID = "example.casino.pqn";
};

} // namespace casino
