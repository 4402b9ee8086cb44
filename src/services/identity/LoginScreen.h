#pragma once

#include <cstdint>
#include <optional>

namespace casino {

/// The login screen, for the services that log the player in: showing it, the restart after a failed login, and the
/// report of which account the device was on. The game's Login answers through these pointers, which it sets as the
/// program starts.
struct LoginScreen {
    /// Set while the player upgrades from a guest to a social login from the login screen.
    static constexpr const char* UPGRADE_FROM_SCREEN_KEY = "UpgradeFromSocialScreen";

    static inline void (*showOf)() = nullptr;
    static inline void (*loginFailedPromptRestartOf)() = nullptr;
    static inline void (*logDeviceMappingOf)(std::optional<int64_t> networkId, std::optional<int64_t> userId) = nullptr;

    /// Login::instance()->show().
    static void show()
    {
        if (showOf)
            showOf();
    }
    /// Login::loginFailedPromptRestart(): tells the player that the login failed, and starts again.
    static void loginFailedPromptRestart()
    {
        if (loginFailedPromptRestartOf)
            loginFailedPromptRestartOf();
    }
    /// Login::logDeviceMapping().
    static void logDeviceMapping(std::optional<int64_t> networkId, std::optional<int64_t> userId)
    {
        if (logDeviceMappingOf)
            logDeviceMappingOf(networkId, userId);
    }
};

} // namespace casino
