/*
 * Picks a login path at start-up from the stored preference, takes the social channels through
 * connecting, and turns the outcome into an adopted session, a prompt or a game reset. StartLogin
 * chooses the path; FacebookLogin and GoogleLogin share logInThrough, whose task ends in
 * finishConnect, which reports to the completion it was given. For a start-up login that is one of
 * the Force...LoginFinished methods, which put the channel's session into QdkManager before they
 * judge it and let start-up go on. Settings carry the choice over a reset, so the preference is
 * stored before the game resets. Logout records who leaves, disconnects the channel and sets the
 * preference back to FirstTime.
 */
#include "services/identity/SocialManager.h"
#include "services/identity/LoginScreen.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/game/DialogRequests.h"
#include "core/game/GameFlow.h"
#include "core/game/LoadingScreen.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Delegate.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/analytics/UAWrapper.h"
#include "sdk/identity/AnonymousChannel.h"
#include "sdk/identity/IAuthFlow.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstantsGame.h"
#include "sdk/social/FacebookRequestStream.h"
#include "sdk/social/UlvassoFacebookPackage.h"
#include "sdk/social/UlvassoGooglePlayPackage.h"
#include "sdk/velk/VelkClientV2.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialMember.h"
#include "services/startup/InitializationManager.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace casino {

using sdk::Packages;

namespace {

using Preference = SocialManager::SocialLoginPreference;

constexpr const char* upgradeSampleKey = "google_qid_upgrade_sample";
// Serves as the default for a missing key, so an exact comparison tells a device that has not
// drawn yet from one that has.
constexpr float noSample = -1;
/// Stored values that name no login of this version, so that the player is asked again.
constexpr int retiredSavedLogins[] = {4, 5};

Shared<SocialManager> _instance;

// The instance outlives game resets, so it is dropped at shutdown, together with the static
// upgrade flag that it would otherwise leave behind.
void forgetSocialManager()
{
    _instance = nullptr;
    SocialManager::isInGoogleUpgrade = false;
}

// Stores the enumerator's position: 0 is FirstTime, 1 Anonymous, 2 Facebook and 3 Google.
// Reordering the enum would change what the settings already on a device mean. Nothing is flushed
// here; callers that need the value to last call Settings::save themselves.
void storePreference(Preference preference)
{
    Settings::setInt(SocialManager::kLoginPreference, static_cast<int>(preference));
}

/// The next start logs in that way, and merges nothing.
void fallBackTo(Preference preference)
{
    storePreference(preference);
    Settings::setInt(SocialManager::kUpgradeQid, 0);
    Settings::save();
}

void showLoading()
{
    LoadingScreen::show(LoadingScreen::LoadingTransactionTarget::LOBBY_LOGIN);
}

// The dialog answers through `onAnswer` later, with "1" for the confirming option and "2" for
// cancel, which is what answerOf and isCancelled look for.
void ask(const std::string& message, const std::string& confirmText, Delegate<void(Shared<Dict>)> onAnswer)
{
    const Shared<Dict> args = Dict::create(D::TITLE, Localize::textOr("error", "Error"), D::MESSAGE, message);
    args->merge(D::OPTION1, confirmText, D::OPTION2, Localize::textOr("cancel", "Cancel"), D::CALLBACK, onAnswer);
    DialogRequests::showGeneric(args, true);
}

// A dialog that closes without an answer yields an empty string, which matches neither the
// confirming nor the cancelling test.
std::string answerOf(const Shared<Dict>& args)
{
    return args->valueOr(D::ANSWER).valueOr<std::string>({});
}

bool isCancelled(const Shared<Dict>& args)
{
    return answerOf(args) == "2" || answerOf(args) == "no";
}

/// `isCurrent` tells whether a game reset has overtaken the login since it began.
void finishConnect(sdk::IChannel& channel, const sdk::Task<sdk::ConnectResult>& task,
    const SocialManager::Completion& completion, const std::function<bool()>& isCurrent)
{
    // Result() is read only once the task is known to have ended normally; a faulted or cancelled
    // login counts as not connected and carries no error info.
    const bool hasResult = !task.IsFaulted() && !task.IsCanceled();
    const auto error = hasResult ? task.Result().ErrorInfo() : nullptr;
    // An enabled channel is not activated again, so a retry would never show the network's login.
    if (error && error->Error == sdk::ConnectError::ServiceLoginFailed)
        channel.Disconnect();

    const bool isConnected = hasResult && channel.IsConnected();
    if (isConnected)
        logInfo("Connected to social network!");
    else
        logWarning("Unable to connect to social network yet.");
    // Without a completion there is nobody to go on with the login, so the session is not handed
    // to the services client either.
    if (!completion)
        return;
    if (!isConnected)
        return completion(false);
    // The client gets the session before the player id is asked for, and the completion runs after
    // both, so code that continues the login finds the client already on the new network.
    const sdk::SessionPtr session = channel.Session();
    Packages::ServicesCommon->Client()->SetSession(session);
    if (session->HasPlayerId)
        return completion(true);

    // A fresh network session knows only its qid, while the services that judge the player (the purchase risk
    // screen among them) need a player id. The network account keeps the one the service has for it; an account
    // that has none takes its own qid's, as the device login does.
    channel.PopulatePlayerIdWithDefault(sdk::Pid::FromQid(session->Qid))
        .Callback([completion, isCurrent](const sdk::Task<sdk::Result<>>& populated) {
            // Checked a second time because the game may also reset while the player id is being
            // fetched, after the check that let finishConnect run.
            if (!isCurrent())
                return;
            // A missing player id is only logged: the login itself has succeeded, so the
            // completion still gets true.
            if (populated.IsFaulted() || populated.IsCanceled() || !populated.Result().IsSuccessful())
                logWarning("The social session has no player id.");
            guarded("SocialManager", [&] { completion(true); });
        });
}

// Keeps the game's session and the Velk client's user context on the same session; setting just
// one would leave the two speaking for different accounts.
void adoptSession(const sdk::SessionPtr& session)
{
    QdkManager::Instance()->setQsession(session);
    sdk::VelkClientV2::Singleton()->SetToUserContext(session);
}

/// The game's session, if it is of that network.
sdk::SessionPtr sessionOf(sdk::Snid network)
{
    const sdk::SessionPtr session = QdkManager::Instance()->Qsession();
    return session && session->Snid == network ? session : nullptr;
}

/// Each device draws once, so raising the threshold only ever adds players.
bool isChosenForGoogleMove()
{
    // A missing version reads as -1 and so switches the move off before any sample is drawn.
    if (Data::liveData->getInt(SocialManager::GOOGLE_QID_UPGRADE, -1) < 1)
        return false;
    // The draw is stored and reused at later starts. A device that drew 0.3 is left out at a
    // threshold of 0.25 and joins once it rises to 0.5, while one that drew 0.2 is in at both.
    if (Settings::getFloat(upgradeSampleKey, noSample) == noSample)
        Settings::setFloat(upgradeSampleKey, Random::value());
    return Settings::getFloat(upgradeSampleKey)
        <= Data::liveData->getFloat(SocialManager::GOOGLE_QID_UPGRADE_THRESHOLD, -1);
}

// A previous qid that is not a number is passed on as an empty value beside its network, and
// without a previous session both values are empty.
void logDeviceMapping(const sdk::SessionPtr& previous)
{
    if (previous)
        LoginScreen::logDeviceMapping(static_cast<int64_t>(previous->Snid), tryParseLong(previous->Qid.ToString()));
    else
        LoginScreen::logDeviceMapping({}, {});
}

// Follows the identity the player has now, not the stored preference. The result is null when the
// player is on neither network and there is no anonymous package, so callers must test it.
sdk::ChannelPtr currentChannel()
{
    if (PlayerIdentity::isFacebookUser())
        return Packages::UlvassoFacebook->Channel();
    if (PlayerIdentity::isGoogleUser())
        return Packages::UlvassoGooglePlay->Channel();
    return Packages::UlvassoAnonymous ? Packages::UlvassoAnonymous->Channel() : nullptr;
}

/// The login screen reports who has left.
void storeLogoutId(const sdk::ServiceSession& session)
{
    const auto store = [&](const std::string& kind, const std::string& id) {
        logInfo(formatText("Storing {0} logout id", kind));
        Settings::setString("LogoutFromSocialNetwork", formatText("{0}:{1}", static_cast<int>(session.Snid), id));
    };
    // The first network that matches and has an id wins, and the social member's maker id is the
    // last resort. With network number 7 and id 42 the setting becomes "7:42"; the label such as
    // "FB" goes to the log only. If no id is found, the earlier value stays.
    const auto player = PlayerIdentity::instance();
    if (PlayerIdentity::isFacebookUser() && !player->facebookMemberID().empty())
        store("FB", player->facebookMemberID());
    else if (PlayerIdentity::isGoogleUser() && !player->googleMemberID().empty())
        store("Google+", player->googleMemberID());
    else if (player->socialMember && !player->socialMember->qId.empty())
        store("social", player->socialMember->qId);
    Settings::save();
}

// Runs once the channel has disconnected. The preference is reset first, because each of the
// endings may restart the game, which then has to find FirstTime stored. Quitting takes precedence
// over `afterDisconnect`, and the reset here is only for callers that gave neither.
void finishLogout(bool doAppQuit, const GenericDelegate& afterDisconnect)
{
    logInfo("Disconnected from Social Network!");
    Settings::setInt("AskedForPushNotif", 0);
    SocialManager::Instance()->setPreferences(Preference::FirstTime);
    if (doAppQuit)
        LoginScreen::loginFailedPromptRestart();
    else if (afterDisconnect)
        afterDisconnect();
    else
        GameFlow::resetGame("logout facebook failed");
}

} // namespace

REGISTER_SHUTDOWN(forgetSocialManager);

Shared<SocialManager> SocialManager::Instance()
{
    if (!_instance)
        _instance = makeShared<SocialManager>();
    return _instance;
}

// Runs again at each start-up of the same instance. Raising the count first makes callbacks of
// logins from an earlier start-up recognisable as stale.
void SocialManager::Initialize(InitializationManager& mgr)
{
    initMgr = &mgr;
    ++startCount;
    StartLogin();
}

bool SocialManager::IsReady() const
{
    return QdkManager::Instance()->IsReady();
}

// Start-up waits for this call, so each path through StartLogin has to reach it, hand over to the
// login screen or a prompt, or reset the game. It throws when Initialize has not yet supplied the
// manager.
void SocialManager::passCompleteToManager()
{
    if (!initMgr)
        throw Fault("Cannot complete initialization because initMgr is not initialized. Dependency error.");
    initMgr->InitializationComplete(this);
}

void SocialManager::StartLogin()
{
    // The order of the tests matters. FirstTime beats the saved Facebook flag, so a logged-out
    // player is asked again, while a stored Anonymous with a saved login of 1 still leads to
    // Facebook. Anonymous with 4 or 5 shows the login screen, and Anonymous with 0 needs no social
    // login and completes at once.
    const auto preference = static_cast<Preference>(Settings::getInt(kLoginPreference));
    const int savedLogin = Settings::getInt(kFacebookLoginSaved);
    if (preference == Preference::FirstTime)
        firstTimeLogin();
    else if (preference == Preference::Google)
        GoogleLogin({this, &SocialManager::ForceGoogleLoginFinished});
    else if (preference == Preference::Facebook || savedLogin == 1)
        FacebookLogin({this, &SocialManager::ForceFBLoginFinished});
    else if (std::ranges::count(retiredSavedLogins, savedLogin) > 0)
        firstTimeLogin();
    else
        passCompleteToManager();
}

void SocialManager::firstTimeLogin()
{
    StatsManager::Instance()->LogMileStone("standard_auth_flow", 1);
    storePreference(Preference::FirstTime);
    LoadingScreen::hide(LoadingScreen::LoadingTransactionResult::SUCCESS);
    LoginScreen::show();
}

void SocialManager::FacebookLogin(Completion completion)
{
    logInThrough("Facebook", Packages::UlvassoFacebook->Channel(), completion);
}

void SocialManager::GoogleLogin(Completion completion)
{
    logInThrough("Google", Packages::UlvassoGooglePlay->Channel(), completion);
}

// Success from the channel is not enough: the game's session must be a Facebook one too. The
// channel's session is therefore adopted before sessionOf reads it back. On a mismatch control
// falls through to the failure path, which disconnects and offers a retry with this same method as
// the completion.
void SocialManager::ForceFBLoginFinished(bool success)
{
    const auto facebook = Packages::UlvassoFacebook->Channel();
    if (success) {
        if (facebook->IsConnected())
            adoptSession(facebook->Session());
        if (const sdk::SessionPtr session = sessionOf(sdk::Snid::Facebook)) {
            setPreferences(Preference::Facebook);
            statsCallbackAfterLogin(session->Snid, session);
            passCompleteToManager();
            return logInfo("====== FB LOGIN FINISHED ====== fb qid: " + session->Qid.ToString());
        }
        logError("restartLogin: session SNid does not match Facebook");
    }
    logError("UlVassoManager.ForceFBLoginFinished() failed..... what to do?");
    facebook->Disconnect();
    SocialLoginFailed({this, &SocialManager::FacebookLogin}, {this, &SocialManager::ForceFBLoginFinished});
}

void SocialManager::ForceGoogleLoginFinished(bool success)
{
    // Unlike Facebook, a failed Google login offers no retry; the game restarts with the anonymous
    // preference.
    if (!success) {
        logWarning("Google login failed");
        fallBackTo(Preference::Anonymous);
        return GameFlow::resetGame("SocialManager, Google login failed");
    }

    if (const sdk::SessionPtr connected = Packages::UlvassoGooglePlay->Channel()->Session())
        adoptSession(connected);
    const sdk::SessionPtr session = sessionOf(sdk::Snid::Google);
    if (!session) {
        logError("restartLogin: session SNid does not match Google");
        fallBackTo(Preference::FirstTime);
        StartLogin();
        return GameFlow::resetGame("SocialManager, SNid does not match Google.");
    }

    // The player keeps the Google session for this run. Only the stored preference changes, so the
    // move to the device's account takes effect at the next start.
    if (isChosenForGoogleMove()) {
        isInGoogleUpgrade = true;
        fallBackTo(Preference::Anonymous);
    }
    statsCallbackAfterLogin(session->Snid, session);
    passCompleteToManager();
    logInfo("====== GOOGLE LOGIN FINISHED ====== qid: " + session->Qid.ToString());
}

// Writes the preference and the Facebook flag together, because StartLogin consults both and a
// leftover 1 would bring Facebook back for an Anonymous player.
void SocialManager::setPreferences(SocialLoginPreference preference)
{
    storePreference(preference);
    Settings::setInt(kFacebookLoginSaved, preference == Preference::Facebook ? 1 : 0);
    Settings::save();
}

void SocialManager::statsCallbackAfterLogin(sdk::Snid snid, const sdk::SessionPtr& session)
{
    // The flag is cleared once the mapping is logged, so one upgrade from the login screen is
    // reported by this branch a single time.
    if (snid != sdk::Snid::Anonymous && Settings::getInt(LoginScreen::UPGRADE_FROM_SCREEN_KEY) == 1) {
        logDeviceMapping(_previousSession);
        Settings::setInt(LoginScreen::UPGRADE_FROM_SCREEN_KEY, 0);
    }
    if (snid == sdk::Snid::Google) {
        StatsManager::Instance()->LogAssociate("google_connect", sdk::QorvexConstantsGame::deviceAdvertisingID());
        logDeviceMapping(_previousSession);
    }

    // The network is taken from QdkManager's session, which must already be set. The key differs
    // for each network, so a player who first uses Facebook and later Google logs an install for
    // both, and a repeated login logs none.
    const std::string firstUseKey =
        StatsManager::KEY_FIRST_USE_OF_SN + toText(QdkManager::Instance()->Qsession()->Snid);
    if (Settings::getInt(firstUseKey) == 0) {
        StatsManager::Instance()->LogInstall();
        Settings::setInt(firstUseKey, 1);
        Settings::save();
    }
    UAWrapper::Instance()->OnRegistration();
}

void SocialManager::SocialLoginFailed(Delegate<void(Completion)> retryLogin, Completion completion)
{
    logError("SocialLoginFailed: Social Network login failed. Asking the user how to continue.");
    // With a limit of 3, the first and second failures offer a retry and the third offers the
    // reset instead. Cancelling a retry, or answering the reset prompt either way, starts the
    // count again from 0.
    ++loginSocialFailCount;
    LoadingScreen::hide(LoadingScreen::LoadingTransactionResult::FAIL);
    if (loginSocialFailCount >= LOGIN_FAIL_RESET) {
        const std::string message = Localize::textOr("retry_failed_reset",
            "Login has repeatedly failed.\n\nDo you wish to reset the game?\n\nYou will lose any unsaved progress.");
        return ask(message, Localize::textOr("reset", "Reset"), {this, &SocialManager::resetPrompt});
    }
    retryCallbackLogin = retryLogin;
    retryCallbackSuccess = completion;
    ask(Localize::textOr("retry_login", "Login failed. Retry?"), Localize::textOr("retry", "Retry"),
        {this, &SocialManager::retryPrompt});
}

void SocialManager::retryPrompt(Shared<Dict> args)
{
    // Both callbacks are taken out of the fields before the retry starts, since a retry that fails
    // may store new ones through SocialLoginFailed, and clearing afterwards would wipe them.
    const auto retryLogin = std::exchange(retryCallbackLogin, nullptr);
    const Completion completion = std::exchange(retryCallbackSuccess, nullptr);
    if (answerOf(args) == "1") {
        showLoading();
        retryLogin(completion);
    } else if (isCancelled(args)) {
        showLoading();
        // StartLogin would still choose Facebook for an Anonymous player while this flag is 1, so
        // it is cleared before fallBackTo flushes the settings.
        Settings::setInt(kFacebookLoginSaved, 0);
        fallBackTo(Preference::Anonymous);
        loginSocialFailCount = 0;
        GameFlow::resetGame("SocialManager.retryPrompt()");
    }
}

void SocialManager::resetPrompt(Shared<Dict> args)
{
    const bool wantsReset = answerOf(args) == "1";
    if (!wantsReset && !isCancelled(args))
        return;
    // Both answers forget the saved login; they differ only in whether the restart prompt is shown
    // or the game resets directly.
    fallBackTo(Preference::FirstTime);
    loginSocialFailCount = 0;
    if (wantsReset)
        return LoginScreen::loginFailedPromptRestart();
    showLoading();
    GameFlow::resetGame("SocialManager.resetPrompt()");
}

void SocialManager::Logout(bool doAppQuit, GenericDelegate afterDisconnect)
{
    channel = currentChannel();
    logInfo("! Attempting to logout");
    // The leaving player's id is recorded before disconnecting, while the session and identity
    // still describe that player.
    if (const sdk::SessionPtr session = QdkManager::Instance()->Qsession())
        storeLogoutId(*session);
    else
        logError("SocialManager.Logout(bool): Session is null");

    logInfo("Starting authFlow.Disconnect");
    if (!channel)
        return logError("Attempting Logout but auth channel is null!");
    authFlow = QdkManager::Instance()->AuthFlow;
    (authFlow ? authFlow->Disconnect(channel) : channel->Disconnect()).Callback([doAppQuit, afterDisconnect] {
        finishLogout(doAppQuit, afterDisconnect);
    });
}

void SocialManager::SendRequestToFriends(const List<sdk::Snuid>& friendSnuidList,
    const OrderedMap<std::string, std::string>& args, const std::string& msg, Delegate<void(List<std::string>)> reqCb,
    Delegate<void()> errCb)
{
    sdk::JsonObject data;
    for (const auto& [key, value] : args)
        data.set(key, value);

    // Runs when the request ends, after this method has returned, so it holds copies of both
    // callbacks. Exactly one of them is called: `errCb` for a faulted, cancelled or unsuccessful
    // request, `reqCb` otherwise.
    const auto report = [reqCb, errCb](const sdk::Task<sdk::SendRequestResult>& task) {
        const bool hasResult = !task.IsFaulted() && !task.IsCanceled();
        logInfo("SendRequest returned " + (hasResult ? task.Result().ToString() : "nothing"));
        if (!hasResult || !task.Result().IsSuccessful())
            return errCb();
        List<std::string> recipients;
        for (const sdk::Snuid& recipient : task.Result().SentRequestIds.keys())
            recipients.push_back(recipient.ToString());
        reqCb(recipients);
    };
    Packages::UlvassoFacebook->RequestStream()->SendRequest(msg, data, friendSnuidList, "").Callback(report);
}

void SocialManager::antisocialCallback(Shared<Dict> args)
{
    if (answerOf(args) == "login")
        PlayerIdentity::facebookLogin();
}

void SocialManager::OnErrorCB(int code, const std::string& msg)
{
    logInfo(formatText("code={0} msg={1}", code, msg));
}

void SocialManager::logInThrough(
    const std::string& networkName, std::shared_ptr<sdk::IChannel> network, Completion completion)
{
    LoadingScreen::setLoggingIn(true);
    const Shared<QdkManager> qdk = QdkManager::Instance();
    if (!qdk->Qsession())
        return logError("Session is null");
    Crittercism::LeaveBreadcrumb(
        formatText("Beginning login to {0}. Current (anon) qid: {1}", networkName, qdk->Qid()));
    // Kept before the channel connects, because adopting the new session replaces the one in
    // QdkManager and the device mapping needs the old one.
    _previousSession = qdk->Qsession();
    channel = network;
    authFlow = qdk->AuthFlow;

    // An enabled channel skips the auth flow and goes straight to connecting. The start count is
    // copied when the login begins: one begun at count 1 that finishes after a reset has raised it
    // to 2 is dropped without calling its completion.
    const sdk::Task<> activation = network->IsEnabled() ? sdk::Tasks::CompletedTask() : authFlow->Connect(network);
    activation.Callback([network] { return network->Connect(); })
        .Callback([network, completion, start = startCount](const sdk::Task<sdk::ConnectResult>& task) {
            // A login that a game reset has overtaken must not complete the new start-up.
            const auto isCurrent = [start] { return Instance()->startCount == start; };
            if (isCurrent())
                guarded("SocialManager", [&] { finishConnect(*network, task, completion, isCurrent); });
        });
}

} // namespace casino
