#pragma once

#include "sdk/identity/ChannelBase.h"
#include "sdk/identity/IChannel.h"
#include "sdk/identity/IdentitiesService.h"
#include "sdk/identity/PlayerIdService.h"
#include "sdk/identity/QidsService.h"
#include "sdk/services/Qid.h"
#include "sdk/tracking/ITrackService.h"
#include "sdk/util/Snid.h"

namespace platform {
class GameServices;
}

namespace sdk {

class PluginCallbackResult;

/// Logs the player in with the account of the device's game services.
class GooglePlayChannel : public ChannelBase {
public:
    static constexpr const char* GooglePlayEnabledKey = "GPEnabled";

    GooglePlayChannel(platform::GameServices& socialPlatform, std::shared_ptr<IPlayerIdService> playerIdService,
        std::shared_ptr<IIdentitiesService> identitiesService, std::shared_ptr<IQidsService> qidsService,
        std::shared_ptr<ITrackService> trackService);

    sdk::Snid Snid() const override { return sdk::Snid::GooglePlay; }

    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;
    Task<> Activate() override;
    Task<ConnectResult> Connect() override;
    Task<> Disconnect() override;

    /// The token can lag behind the sign-in, so it is polled for. Empty when it never came.
    Task<std::string> GetNativeToken(int attemptsLeft);

    /// Asks the device's plug-in for the token instead. There is no time limit.
    Task<bool> RetrieveToken();
    void GetTokenCallback(const PluginCallbackResult& response);

    const std::string& retrievedToken() const { return externRetrievedToken; }

private:
    Task<ConnectResult> connectNow();
    Task<ConnectResult> signIn();
    Task<ConnectResult> completeConnect();
    Task<ConnectResult> fetchToken(const Snuid& snuid, const MapQidsResult& mapping);
    ConnectResult startSession(const Qid& qid, const Snuid& snuid, const std::string& token);

    platform::GameServices& socialPlatform;
    std::shared_ptr<IQidsService> qidsService;
    std::optional<TaskCompletionSource<bool>> waitForTokenTaskSrc;
    std::string externRetrievedToken;
};

} // namespace sdk
