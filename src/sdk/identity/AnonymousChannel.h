#pragma once

#include "sdk/identity/AuthService.h"
#include "sdk/identity/ChannelBase.h"
#include "sdk/identity/UlvassoSettings.h"

namespace sdk {

class IDeviceInfoDetector;
class IPreferences;

/// Logs in with an account that belongs to the device, and keeps that account between runs.
class AnonymousChannel : public ChannelBase {
public:
    static constexpr const char* AnonEnabledKey = "AnonEnabled";
    static constexpr const char* AnonSessionKey = "anonkey";

    AnonymousChannel(std::shared_ptr<UlvassoAnonymousSettings> settings,
        std::shared_ptr<UlvassoCommonSettings> commonSettings, std::shared_ptr<IPlayerIdService> playerIdService,
        std::shared_ptr<IIdentitiesService> identitiesService, std::shared_ptr<IAuthService> authService,
        std::shared_ptr<ITrackService> trackService, std::shared_ptr<IPreferences> preferences,
        std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector);

    sdk::Snid Snid() const override { return Snid::Anonymous; }
    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;

    Task<> Activate() override;
    Task<ConnectResult> Connect() override;

    /// The stored account stays, so the next connect is the same player.
    Task<> Disconnect() override;

    /// Hooks for a platform with a secure credential store. Here they only log.
    static void UlvassoAnonStoreSession(const std::string& prefKey, const std::string& keychainLabel);
    static void UlvassoAnonLoadSession(const std::string& prefKey, const std::string& keychainLabel);

private:
    Task<ConnectResult> connectNow();
    Task<ConnectResult> registerDevice(const std::string& password);
    void startSession(const std::string& password, Qid qid, Snuid snuid);
    Task<ConnectResult> renewToken();
    ConnectResult verdict();

    void StoreSession();
    bool RetrieveStoredSession();
    std::string GeneratePassword() const;

    std::shared_ptr<UlvassoAnonymousSettings> settings;
    std::shared_ptr<UlvassoCommonSettings> commonSettings;
    std::shared_ptr<IAuthService> authService;
    std::shared_ptr<IPreferences> preferences;
    std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector;
};

} // namespace sdk
