/*
 * Logs the player in with the server and stores the reply, adding to the request whatever account
 * change is pending. getLoginData builds one set of request fields and goes one of two ways:
 * straight to finishLoginRoutine, or, when the settings flag an upgrade and there is a previous
 * session, through retrieveMergeCount, which may ask the player first. A yes leads on to
 * finishLoginRoutine with the same fields, while a no logs out and resets the game. The caller's
 * callback runs only after the reply has been stored.
 */
#include "app/login/LoadPlayerData.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/login/Login.h"
#include "app/player/SlotsPlayer.h"
#include "app/startup/LoadBasicData.h"
#include "app/startup/StartupPrompts.h"
#include "app/startup/StartupRoutines.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/SocialNetwork.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/ServiceSession.h"
#include "server/transport/MD5Encode.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialManager.h"

namespace casino {

namespace {

using Preference = SocialManager::SocialLoginPreference;

constexpr const char* anonQidKey = "anonQid";
constexpr const char* mergeCountKey = "OnGetMergeCount";
constexpr const char* googleUpgradeRecord = "Google Upgrade";

std::string cachedLoginUrl;

void forgetLoginUrl()
{
    cachedLoginUrl.clear();
}

// The stored qid wins; the one of the current anonymous session serves only when nothing is
// stored. With neither, the result is empty.
std::string storedOrCurrentAnonQid()
{
    const std::string stored = Settings::getString(anonQidKey);
    return stored.empty() ? LoadPlayerData::getAnonQid() : stored;
}

/// Gives the qid to log in with.
std::string moveGoogleAccount(const std::string& googleQid, Server::Fields& fields)
{
    const std::string anonQid = storedOrCurrentAnonQid();
    const Server::Fields record = {{"old_google_qid", googleQid}, {"anonymous_login_qid", anonQid}};
    // An account that already has the anonymous qid has nothing to move, so the request then
    // carries no qid_to_upgrade. The login uses the anonymous qid either way.
    if (anonQid == googleQid) {
        Server::sendLogInfo(googleUpgradeRecord,
            "Not performing migration from google+ to anonymous because the migration qid is the same as the login "
            "qid.",
            record);
    } else {
        fields.set("qid_to_upgrade", googleQid);
        Server::sendLogInfo(googleUpgradeRecord, "Starting user migration from google+ to anonymous.", record);
    }
    return anonQid;
}

bool isSocialLoginChosen()
{
    return Settings::getInt(SocialManager::kFacebookLoginSaved) == 1
        || Settings::getInt(SocialManager::kLoginPreference) == static_cast<int>(Preference::Google);
}

// The qid is a parameter of its own because in a Google upgrade it can differ from the session's.
// The advertising id, password hash, language and access token are left out when empty, not sent
// blank. QdkManager must hold a session by now, since sn_id is read from it.
void addCredentials(Server::Fields& fields, const std::string& qid, const sdk::ServiceSession& session)
{
    fields.set("qid", qid);
    fields.set("sn_id", toText(static_cast<int>(QdkManager::Instance()->Qsession()->Snid)));
    fields.set("client_id", toText(static_cast<int>(sdk::QorvexConstants::ClientId())));
    fields.set("client_build", Glb::clientVersion());
    if (const std::string adId = LoadBasicData::usableAdvertisingId(); !adId.empty())
        fields.set("ad_id", adId);
    if (!session.Password.empty())
        fields.set("auth_user_hash", MD5Encode::encode(session.Password));
    fields.set("auth_user_id", toText(session.Snuid));
    if (!Device::facts().language.empty())
        fields.set("lang", toLower(Device::facts().language));
    // The token goes along only while the settings name a network login. resetAfterDeclinedMerge
    // changes both of those settings, so a player who declined logs in without it.
    if (!session.Token.empty() && isSocialLoginChosen())
        fields.set("access_token", session.Token);
}

void associateAnonymousAccount(Server::Fields& fields, const std::string& qid, const sdk::ServiceSession& session)
{
    if (const std::string anonQid = LoadPlayerData::getAnonQid(); !anonQid.empty())
        fields.set("qid_to_associate", anonQid);
    else
        logError(formatText("No Anon user session associated with SNID: {0}, Qid: {1}", session.Snid, qid));
}

// Reports a pairing only when an anonymous qid is known and the current session belongs to a
// network, not to a guest. The text "none" counts as no qid. Without a previous session both ids
// are sent as absent, not as zero.
void recordDeviceAssociation(const std::string& anonQid)
{
    const auto session = QdkManager::Instance()->Qsession();
    if (anonQid.empty() || anonQid == "none" || !session || session->Snid == sdk::Snid::Anonymous)
        return;

    if (const auto previous = SocialManager::Instance()->previousSession())
        Login::logDeviceMapping(static_cast<int64_t>(previous->Snid), tryParseLong(previous->Qid.ToString()));
    else
        Login::logDeviceMapping({}, {});
}

} // namespace

REGISTER_SHUTDOWN(forgetLoginUrl);

// Keeps the first address it gave for later calls, so a change of Glb::loginUrl shows only after
// forgetLoginUrl has run. On a development host the value is taken afresh at each call.
std::string LoadPlayerData::loginUrl()
{
    if (cachedLoginUrl.empty() || Device::isDevelopmentHost())
        cachedLoginUrl = Glb::loginUrl;
    return cachedLoginUrl;
}

std::string LoadPlayerData::getAnonQid()
{
    const auto session = sdk::Packages::UlvassoAnonymous->Channel()->Session();
    return session ? session->Qid.ToString() : "";
}

void LoadPlayerData::getLoginData(
    std::string qid, const sdk::ServiceSession& session, GenericDelegate loginDoneCallback)
{
    Server::Fields fields;
    if (SocialManager::isInGoogleUpgrade)
        qid = moveGoogleAccount(qid, fields);
    logInfo("LOGGING IN WITH QID: " + qid);
    addCredentials(fields, qid, session);

    if (SocialManager::Instance()->previousSession() && Settings::getInt(SocialManager::kUpgradeQid) == 1) {
        fields.set("qid_to_upgrade", storedOrCurrentAnonQid());
        // The flag is cleared and saved before the request goes out, so one connect asks for the
        // upgrade once, even if the app ends before the answer comes.
        Settings::setInt(SocialManager::kUpgradeQid, 0);
        Settings::save();
        StartupRoutines::start(retrieveMergeCount(loginDoneCallback, fields));
        return;
    }

    if (SocialNetwork::isLoggedIn())
        associateAnonymousAccount(fields, qid, session);
    StartupRoutines::start(finishLoginRoutine(fields, Settings::getString(anonQidKey), loginDoneCallback));
}

Routine LoadPlayerData::retrieveMergeCount(GenericDelegate loginDoneCallback, Server::Fields fields)
{
    const std::string anonQid = getAnonQid();
    co_yield StartupRoutines::start(
        Server::attemptRequest(Glb::qidCheckUrl, fields, "", mergeCountKey, true, "", true));
    const Shared<JSON> reply = Server::getResponseData(mergeCountKey, true);
    // The server link has told the player of the failure, and the answer resets the game.
    if (!reply)
        co_return;

    // At or above the limit the login goes on without a question: a count of 3 with a limit of 3
    // passes straight through, while a count of 2 opens the dialog. A reply that lacks both
    // numbers gives -1 for each and passes too.
    if (reply->getInt("merge_count", -1) >= reply->getInt("merge_max", -1)) {
        StartupRoutines::start(finishLoginRoutine(fields, anonQid, loginDoneCallback));
        co_return;
    }

    const Shared<Dict> args = Dict::create(D::TITLE, Localize::text("alert"));
    args->merge(D::MESSAGE, Localize::text("merge_warning_mobile_{0}", Localize::text("social_network_friends")));
    args->merge(D::OPTION1, Localize::textUpper("yes"), D::OPTION2, Localize::textUpper("no"));
    args->merge(D::CALLBACK, Delegate<void(Shared<Dict>)>(&mergeDialogCallback));
    // mergeDialogCallback reads these two back by the same keys and types, so a change here needs
    // the same change there.
    args->merge(D::DATA, fields, D::CUSTOM_INPUT, loginDoneCallback);
    // The reset of the connect has left nothing but the loading screen to stand behind the question, which keeps the
    // game's own art in view while the player decides; either answer goes on loading.
    args->merge(D::SHOULD_HIDE_LOADING, false);
    GenericDialog::showDialog(args, true);
}

void LoadPlayerData::resetAfterDeclinedMerge()
{
    Settings::setInt(SocialManager::kLoginPreference, static_cast<int>(Preference::Anonymous));
    Settings::setInt(SocialManager::kFacebookLoginSaved, 0);
    Settings::save();
    Glb::resetGame("Player declined account merge dialog.");
}

void LoadPlayerData::mergeDialogCallback(Shared<Dict> answerArgs)
{
    // Only "1" means yes. Any other answer, or a missing one, declines, so no merge happens by
    // default.
    if (answerArgs->getWithDefault(D::ANSWER, "") != "1") {
        StatsManager::Instance()->LogCount("dialog", "fb_disconnect_persistent");
        // The player stays a guest: the logout forgets the network's login, and then this path, not the logout,
        // resets the game, once and with its own reason.
        SlotsPlayer::facebookLogout(GenericDelegate(&resetAfterDeclinedMerge));
        return;
    }

    const std::string anonQid = getAnonQid();
    StatsManager::Instance()->LogCount("dialog", "fb_connect_persistent");
    logWarning(formatText("Upgrading Anonymous account to facebook, passing: {0} as anonymous qid, {1} as new qid",
        anonQid, toText(QdkManager::Instance()->Qsession()->Qid)));
    StartupRoutines::start(finishLoginRoutine(
        answerArgs->get<Server::Fields>(D::DATA), anonQid, answerArgs->get<GenericDelegate>(D::CUSTOM_INPUT)));
}

Routine LoadPlayerData::finishLoginRoutine(
    Server::Fields fields, std::string anonQid, GenericDelegate loginDoneCallback)
{
    Loading::show(Loading::LoadingTransactionTarget::LOBBY_LOGIN);
    co_yield StartupRoutines::start(Server::attemptRequest(
        loginUrl(), fields, "error_failed_to_login", RESPONSE_KEY, false, RESPONSE_CACHE_FILE, false));

    const Shared<JSON> reply = Server::getResponseData(RESPONSE_KEY, false);
    // A reply that came but could not be stored ends the same way as no reply: loading fails, the
    // stored qid stays as it was and the callback is not called.
    if (!reply || !guarded("LoadPlayerData", [&] { Data::setLoginData(reply); }))
        co_return StartupPrompts::failLoading("Failed to get login data, bailing.", "Failed to get login data.");

    if (SocialManager::isInGoogleUpgrade)
        Server::sendLogInfo(
            googleUpgradeRecord, "Google Plus user finished migration to anonymous.", {{"login_qid", anonQid}});
    recordDeviceAssociation(anonQid);
    // On a plain login this writes back the value that getLoginData read from the same key. On the
    // merge path it is the anonymous session's qid, which storedOrCurrentAnonQid prefers from then
    // on.
    Settings::setString(anonQidKey, anonQid);
    loginDoneCallback();
}

} // namespace casino
