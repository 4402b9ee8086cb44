#include "sdk/social/GooglePlayChannel.h"

#include "platform/base/Log.h"
#include "platform/device/GameServices.h"
#include "platform/storage/Settings.h"
#include "sdk/engine/PluginCallbackBridge.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/ServiceSession.h"
#include "sdk/tasks/Delay.h"
#include "sdk/tasks/TaskUtil.h"
#include "sdk/util/WeakCall.h"

namespace sdk {

using platform::logInfo;

namespace {

constexpr int tokenReads = 10;
constexpr int tokenPollMilliseconds = 100;
constexpr const char* declined =
    "Not logged into Google Play even after authentication call. Assuming user decided to decline";

} // namespace

GooglePlayChannel::GooglePlayChannel(platform::GameServices& socialPlatform,
    std::shared_ptr<IPlayerIdService> playerIdService, std::shared_ptr<IIdentitiesService> identitiesService,
    std::shared_ptr<IQidsService> qidsService, std::shared_ptr<ITrackService> trackService)
    : ChannelBase(std::move(playerIdService), std::move(identitiesService), std::move(trackService))
    , socialPlatform(socialPlatform)
    , qidsService(std::move(qidsService))
{
}

bool GooglePlayChannel::IsEnabled() const
{
    return platform::Settings::getInt(GooglePlayEnabledKey) == 1;
}

void GooglePlayChannel::SetIsEnabled(bool enabled)
{
    platform::Settings::setInt(GooglePlayEnabledKey, enabled ? 1 : 0);
}

Task<> GooglePlayChannel::Activate()
{
    SetIsEnabled(true);
    return Tasks::FromResult(true);
}

Task<ConnectResult> GooglePlayChannel::Connect()
{
    return TaskUtil::RunExclusively([this, self = shared_from_this()] { return connectNow(); });
}

Task<> GooglePlayChannel::Disconnect()
{
    SetIsEnabled(false);
    SetIsConnected(false);
    return Tasks::FromResult(true);
}

Task<std::string> GooglePlayChannel::GetNativeToken(int attemptsLeft)
{
    if (attemptsLeft <= 0)
        return Tasks::FromResult(std::string());
    if (!socialPlatform.isActivated) {
        Log<GooglePlayChannel>::Info("The social platform is not the game-services platform.");
        return Tasks::FromResult(std::string());
    }
    if (const std::string token = socialPlatform.authToken(); !token.empty())
        return Tasks::FromResult(token);
    return Tasks::Delay(tokenPollMilliseconds).Callback([this, self = shared_from_this(), attemptsLeft] {
        return GetNativeToken(attemptsLeft - 1);
    });
}

Task<bool> GooglePlayChannel::RetrieveToken()
{
    const TaskCompletionSource<bool> answered;
    waitForTokenTaskSrc = answered;
    const PluginCallbackBridge::ResultCallback onAnswer =
        whileAlive(this, [this](const PluginCallbackResult& response) { GetTokenCallback(response); });
    const std::string callbackId = PluginCallbackBridge::RegisterResultCallback(onAnswer, false);
    socialPlatform.sendAuthToken(PluginCallbackBridge::objectName, PluginCallbackBridge::entryPoint, callbackId);
    logInfo("Token requested. Waiting...");

    return answered.Task().Callback([this] {
        waitForTokenTaskSrc.reset();
        logInfo("Token retrieved.");
        return true;
    });
}

void GooglePlayChannel::GetTokenCallback(const PluginCallbackResult& response)
{
    externRetrievedToken = response.Data() ? *response.Data() : "";
    // A copy, since completing it clears the member.
    if (const auto waiting = waitForTokenTaskSrc; waiting && !waiting->Task().IsCompleted())
        waiting->SetResult(true);
}

Task<ConnectResult> GooglePlayChannel::connectNow()
{
    if (!IsEnabled())
        return Tasks::FromResult(ConnectResult(ConnectError::NotEnabled, Snid()));
    if (!socialPlatform.hasLocalUser)
        return Tasks::FromResult(ConnectResult(ConnectError::ServiceLoginFailed, Snid()));
    if (!socialPlatform.isSignedIn())
        return signIn();
    if (!Session() || !Session()->HasToken)
        return completeConnect();

    Log<GooglePlayChannel>::Debug(
        "Skipping the connection attempt: the session of qid {0} looks valid.", Session()->Qid);
    SetIsConnected(true);
    return Tasks::FromResult(ConnectResult(Snid()));
}

Task<ConnectResult> GooglePlayChannel::signIn()
{
    logInfo("Not connected to Google Play yet. Attempting explicit login");
    const TaskCompletionSource<bool> answered;
    socialPlatform.signIn([answered](bool success) {
        if (!success)
            platform::logError("Error to authenticate to social platform");
        answered.SetResult(success);
    });
    return answered.Task().Callback([this, self = shared_from_this()] { return completeConnect(); });
}

Task<ConnectResult> GooglePlayChannel::completeConnect()
{
    if (!socialPlatform.isSignedIn()) {
        logInfo(declined);
        return Disconnect().Callback(
            [snid = Snid()] { return ConnectResult(ConnectError::ServiceLoginFailed, snid, declined); });
    }
    const Snuid snuid(socialPlatform.userId());
    return qidsService->MapSnuidsToQids(Snid(), {snuid})
        .CallbackAndForwardErrors([this, self = shared_from_this(), snuid](
                                      const MapQidsResult& mapping) { return fetchToken(snuid, mapping); });
}

Task<ConnectResult> GooglePlayChannel::fetchToken(const Snuid& snuid, const MapQidsResult& mapping)
{
    if (!mapping.IsSuccessful())
        return Tasks::FromResult(
            ConnectResult(ConnectError::InternalError, Snid(), "Qids.MapSnuidsToQids failed.", mapping.ErrorInfo()));
    const Qid* qid = mapping.QidMappings.find(snuid);
    if (!qid)
        return Tasks::FromResult(
            ConnectResult(ConnectError::Unknown, Snid(), "No Qid mapping found for " + snuid.ToString()));

    logInfo(platform::formatText("Retrieved Qid: {0} for Snuid: {1}", *qid, snuid));
    logInfo("Attempting to retrieve token");
    return GetNativeToken(tokenReads)
        .CallbackAndForwardErrors([this, self = shared_from_this(), qid = *qid, snuid](
                                      const std::string& token) { return startSession(qid, snuid, token); });
}

ConnectResult GooglePlayChannel::startSession(const Qid& qid, const Snuid& snuid, const std::string& token)
{
    externRetrievedToken = token;
    logInfo("Creating Session");
    SetSession(std::make_shared<ServiceSession>("", qid, Snid(), snuid));
    // The services do not say when the token expires.
    if (!token.empty())
        Session()->SetToken(token, platform::DateTime());
    SetIsConnected(true);
    logInfo("Google Play Channel is now connected!");
    return ConnectResult(Snid());
}

} // namespace sdk
