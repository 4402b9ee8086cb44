/*
 * Declares a login channel that is switched on by Activate, given a session by Connect and
 * switched off by Disconnect. The private steps serve the first two: Activate runs activateNow,
 * InitFacebook and showLogin, while Connect runs InitFacebook, connectCurrentUser and
 * startSession.
 */
#pragma once

#include "sdk/identity/ChannelBase.h"
#include "sdk/identity/IChannel.h"
#include "sdk/identity/IdentitiesService.h"
#include "sdk/identity/PlayerIdService.h"
#include "sdk/identity/QidsService.h"
#include "sdk/tracking/ITrackService.h"
#include "sdk/util/Snid.h"

namespace sdk {

class FacebookAccessToken;
class IEmailService;
class IFacebookWrapper;
class IPreferences;
struct UlvassoFacebookSettings;

/// Logs the player in with an account of the social network.
class FacebookChannel : public ChannelBase {
public:
    // Holds 1 for enabled; other values and a missing entry count as disabled.
    static constexpr const char* FacebookEnabledKey = "FbEnabled";

    FacebookChannel(std::shared_ptr<UlvassoFacebookSettings> settings,
        std::shared_ptr<IFacebookWrapper> facebookWrapper, std::shared_ptr<IPlayerIdService> playerIdService,
        std::shared_ptr<IIdentitiesService> identitiesService, std::shared_ptr<IQidsService> qidsService,
        std::shared_ptr<ITrackService> trackService, std::shared_ptr<IEmailService> emailService,
        std::shared_ptr<IPreferences> preferences);

    // The method's name hides the type inside the class, hence the sdk:: qualification.
    sdk::Snid Snid() const override { return sdk::Snid::Facebook; }

    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;

    /// Shows the network's login, and completes when that has ended in any way.
    Task<> Activate() override;
    // Shows no login, and ends with NotEnabled, ServiceLoginFailed or NoToken when a precondition
    // is missing.
    Task<ConnectResult> Connect() override;
    // Also clears the enabled flag, so Connect is refused afterwards.
    Task<> Disconnect() override;

    /// Tells whether the account's address was recorded.
    Task<bool> RegisterEmail();

private:
    Task<bool> InitFacebook();
    Task<> activateNow();
    Task<> showLogin();
    Task<ConnectResult> connectCurrentUser();
    // Needs a mapping that was requested for this token's user id.
    ConnectResult startSession(const FacebookAccessToken& token, const MapQidsResult& mapping);

    std::shared_ptr<UlvassoFacebookSettings> settings;
    std::shared_ptr<IQidsService> qidsService;
    std::shared_ptr<IEmailService> emailService;
    std::shared_ptr<IFacebookWrapper> facebookWrapper;
    std::shared_ptr<IPreferences> preferences;
};

} // namespace sdk
