#pragma once

#include <cstdint>
#include <optional>

namespace casino {

/// The login screen, for the services that log the player in: showing it, the restart after a failed login, and the
/// report of which account the device was on. The game's Login defines these (app/login/Login.cpp), so a program
/// without it does not link.
struct LoginScreen {
    /// Set while the player upgrades from a guest to a social login from the login screen.
    static constexpr const char* UPGRADE_FROM_SCREEN_KEY = "UpgradeFromSocialScreen";

    /// Login::instance()->show().
    static void show();
    /// Login::loginFailedPromptRestart(): tells the player that the login failed, and starts again.
    static void loginFailedPromptRestart();
    /// Login::logDeviceMapping().
    static void logDeviceMapping(std::optional<int64_t> networkId, std::optional<int64_t> userId);
};

} // namespace casino
