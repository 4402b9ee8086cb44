/*
 * Turns a Facebook login into a session of the SDK. Activate stores the enabled flag, initialises
 * Facebook and shows its login, while Connect shows no login and works with whoever is already
 * logged in. Connect passes the Facebook user id through the Qid service, and only a mapped user
 * with a non-empty token gets a session. The player's email is then requested in the background,
 * using that session. Activate therefore has to come before the first Connect, unless the flag and
 * the login are already in place.
 */
#include "sdk/social/FacebookChannel.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/net/WebMethod.h"
#include "sdk/services/Qid.h"
#include "sdk/services/ServiceSession.h"
#include "sdk/social/EmailService.h"
#include "sdk/social/IFacebookWrapper.h"
#include "sdk/social/UlvassoFacebookSettings.h"
#include "sdk/tasks/TaskUtil.h"
#include "sdk/util/IPreferences.h"

namespace sdk {

using platform::formatText;
using platform::logInfo;
using platform::logWarning;

namespace {

std::optional<std::string> readEmail(const IFacebookGraphResult& answer)
{
    if (!answer.Error.empty()) {
        logWarning(formatText("Unable to associate Facebook email because of a Facebook API error: {0}", answer.Error));
        return std::nullopt;
    }
    try {
        // A reply that is not a JSON object makes value() throw, and a missing email makes
        // GetStringOrThrow throw; the handler below turns both into nullopt.
        return CollectionsUtil::GetStringOrThrow(Json::tryDeserializeObject(answer.RawResult).value(), "email");
    } catch (const std::exception&) {
        logWarning("Unable to associate Facebook email because of an unexpected JSON response.");
        return std::nullopt;
    }
}

} // namespace

FacebookChannel::FacebookChannel(std::shared_ptr<UlvassoFacebookSettings> settings,
    std::shared_ptr<IFacebookWrapper> facebookWrapper, std::shared_ptr<IPlayerIdService> playerIdService,
    std::shared_ptr<IIdentitiesService> identitiesService, std::shared_ptr<IQidsService> qidsService,
    std::shared_ptr<ITrackService> trackService, std::shared_ptr<IEmailService> emailService,
    std::shared_ptr<IPreferences> preferences)
    : ChannelBase(std::move(playerIdService), std::move(identitiesService), std::move(trackService))
    , settings(std::move(settings))
    , qidsService(std::move(qidsService))
    , emailService(std::move(emailService))
    , facebookWrapper(std::move(facebookWrapper))
    , preferences(std::move(preferences))
{
}

bool FacebookChannel::IsEnabled() const
{
    // A missing entry reads as 0, so the channel is off until it is switched on.
    return preferences->GetInt(FacebookEnabledKey, 0) == 1;
}

void FacebookChannel::SetIsEnabled(bool enabled)
{
    preferences->SetInt(FacebookEnabledKey, enabled ? 1 : 0);
}

Task<> FacebookChannel::Activate()
{
    return TaskUtil::RunExclusively([this, self = shared_from_this()] { return activateNow(); });
}

Task<ConnectResult> FacebookChannel::Connect()
{
    return TaskUtil::RunExclusively([this, self = shared_from_this()] {
        // Checked before the initialisation, so a disabled channel does not start Facebook.
        if (!IsEnabled())
            return Tasks::FromResult(ConnectResult(ConnectError::NotEnabled, Snid()));
        return InitFacebook().Callback([this, self] { return connectCurrentUser(); });
    });
}

Task<> FacebookChannel::Disconnect()
{
    // With the flag off, Connect answers NotEnabled until the channel is enabled again.
    SetIsEnabled(false);
    SetIsConnected(false);
    facebookWrapper->LogOut();
    return Tasks::CompletedTask();
}

Task<bool> FacebookChannel::InitFacebook()
{
    // The result is true on both paths, so callers use it only to wait.
    if (facebookWrapper->IsInitialized())
        return Tasks::FromResult(true);
    const TaskCompletionSource<bool> source;
    facebookWrapper->Init(settings->FacebookAppId, [source] { source.SetResult(true); });
    return source.Task();
}

Task<> FacebookChannel::activateNow()
{
    // Stored before the login is shown, so the channel stays enabled even if the player cancels. A
    // later Connect then gets past its first check and ends with ServiceLoginFailed when no one is
    // logged in.
    SetIsEnabled(true);
    logInfo("In Facebook channel activate");
    const Task<> login = InitFacebook().Callback([this, self = shared_from_this()] { return showLogin(); });
    logInfo("In Facebook channel activate done");
    return login;
}

Task<> FacebookChannel::showLogin()
{
    const TaskCompletionSource<IFacebookLoginResult> source;
    const auto onLoginComplete = IFacebookWrapper::completing(source);
    if (settings->RequestingPublishPermissions) {
        logInfo("In Facebook channel requesting publish permissions");
        facebookWrapper->LogInWithPublishPermissions(settings->FacebookPermissions, onLoginComplete);
    } else {
        logInfo("In Facebook channel login with read permissions");
        facebookWrapper->LogInWithReadPermissions(settings->FacebookPermissions, onLoginComplete);
    }
    return source.Task();
}

Task<ConnectResult> FacebookChannel::connectCurrentUser()
{
    if (!facebookWrapper->IsLoggedIn()) {
        logInfo("Facebook not logged in. Aborting.");
        return Tasks::FromResult(ConnectResult(ConnectError::ServiceLoginFailed, Snid()));
    }
    const FacebookAccessTokenPtr token = facebookWrapper->CurrentAccessToken();
    if (!token || token->UserId().empty()) {
        logInfo("Facebook access token is null or has no user id.");
        return Tasks::FromResult(ConnectResult(ConnectError::NoToken, Snid()));
    }
    // The callback captures the token because startSession needs the one whose user id was mapped,
    // even if the current token changes meanwhile.
    return qidsService->MapSnuidsToQids(Snid(), {Snuid(token->UserId())})
        .CallbackAndForwardErrors([this, self = shared_from_this(), token](
                                      const MapQidsResult& mapping) { return startSession(*token, mapping); });
}

// Checks everything before it touches the state, so a failure leaves the previous session and
// connected flag as they were.
ConnectResult FacebookChannel::startSession(const FacebookAccessToken& token, const MapQidsResult& mapping)
{
    if (!mapping.IsSuccessful())
        return {ConnectError::InternalError, Snid(), "Map FB Qids failed.", mapping.ErrorInfo()};
    const Snuid snuid(token.UserId());
    const Qid* qid = mapping.QidMappings.find(snuid);
    if (!qid)
        return {ConnectError::Unknown, Snid(), "No Qid mapping found for " + snuid.ToString()};
    if (token.TokenString().empty())
        return {ConnectError::NoToken, Snid(), "Token provided by Facebook was empty."};

    // Session, then token, then email: RegisterEmail takes the current session when it is called,
    // so it has to find the new one.
    SetSession(std::make_shared<ServiceSession>("", *qid, Snid(), snuid));
    Session()->SetToken(token.TokenString(), token.ExpirationTime());
    // The returned task is not awaited, so a refused or missing email neither delays the
    // connection nor makes it fail.
    RegisterEmail();
    SetIsConnected(true);
    logInfo("Facebook Channel is now connected!");
    return ConnectResult(Snid());
}

Task<bool> FacebookChannel::RegisterEmail()
{
    // Service and session are captured by value, so the email goes to the session that was current
    // at the request, even if another one replaces it.
    const auto record = [service = emailService, session = Session()](const IFacebookGraphResult& answer) {
        const std::optional<std::string> email = readEmail(answer);
        if (!email)
            return Tasks::FromResult(false);
        return service->AddContact(session, *email)
            .CallbackAndForwardErrors([email, session](const Result<AddContactError>& result) {
                if (result.IsSuccessful())
                    logInfo(formatText("Added Facebook email {0} to qid {1}", *email, session->Qid));
                return result.IsSuccessful();
            });
    };
    return facebookWrapper->query("/me?fields=email", WebMethod::Get).CallbackAndForwardErrors(record);
}

} // namespace sdk
