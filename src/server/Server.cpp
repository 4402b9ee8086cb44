#include "server/Server.h"

#include "core/data/CreditLedger.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "core/json/Secrets.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Settings.h"
#include "sdk/logging/CustomLog.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/ServiceSession.h"
#include "server/DataVersions.h"
#include "server/ServerAction.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialMember.h"

namespace casino {

namespace {

constexpr int gameServicesLoginPreference = 3;

/// What keeps the session from carrying a batch, or null.
const char* missingSessionWarning()
{
    if (!PlayerIdentity::instance()->socialMember)
        return "Server.collectActionElements() missing SlotsPlayer.instance.socialMember";
    if (!QdkManager::Instance()->Qsession())
        return "Server.collectActionElements() missing QdkManager.Instance.Qsession";
    return nullptr;
}

bool usesSocialLogin()
{
    return Settings::getInt("PlayerPrefs.FacebookLoginSaved") == 1
        || Settings::getInt("PlayerPrefs.LoginPref") == gameServicesLoginPreference;
}

void addIdentity(Server::Fields& form)
{
    const sdk::SessionPtr session = QdkManager::Instance()->Qsession();
    const bool overridesQid = !Data::overrideQid.empty() && Data::overrideQid != Data::NOT_CONFIGURED;

    form.set("sc_id", PlayerIdentity::instance()->socialMember->qId);
    form.set("access_key", Server::accessKey);
    form.set("qid", overridesQid ? Data::overrideQid : session->Qid.ToString());
    form.set("sn_id", toText(static_cast<int>(session->Snid)));
    form.set("client_id", toText(static_cast<int>(sdk::QorvexConstants::ClientId())));
    form.set("client_build", AppSettings::clientVersion());
    form.set("data_version", DataVersions::gameData());
    if (!session->Token.empty() && usesSocialLogin())
        form.set("access_token", session->Token);
}

void handleReply(const Shared<JSON>& reply)
{
    if (!reply) {
        logWarning(
            "Server response error was encountered with action batch, there should be some earlier error logged.");
        return;
    }
    if (Data::debugMode) {
        logInfo(formatText(
            "PN> Server postActions responds: {0}\n{1}", maskSecrets(reply->ToString()), Server::getInfoString()));
    }
    const int64_t expectedBefore = CreditLedger::expected();
    if (reply->hasKey("ending_credits")) {
        Server::shouldHaveCredits = reply->getLong("ending_credits", -1);
        PlayerResource::logServerCredits(Server::shouldHaveCredits);
    }
    // The balance stated holds what this batch carried; what was queued meanwhile goes with the next.
    CreditLedger::batchAnswered(expectedBefore);
    Server::dispatchEvents(reply->getJsonArray("events"));
}

} // namespace

REGISTER_RESET(Server);

std::optional<Server::Fields> Server::collectActionElements(const std::string& json, bool allowConsole)
{
    if (const char* warning = missingSessionWarning()) {
        logWarning(warning);
        return std::nullopt;
    }

    const bool isCompressed = utf16Length(json) > USE_COMPRESSION_BYTE_THRESHOLD;
    Fields form = {{"batch", isCompressed ? compressString(json) : json}};
    if (isCompressed)
        form.set("c", "1");
    if (Settings::getInt("debugServerDebugging") != 0)
        form.set("debug", "1");
    form.set("cr", "1");
    addIdentity(form);

    if (Data::debugMode && allowConsole)
        CustomLog::editorLog({isCompressed ? "[gzip] BATCH:" : "[raw] BATCH:", maskSecrets(json)});
    return form;
}

Routine Server::postActions(std::string json)
{
    if (const std::optional<Fields> form = collectActionElements(json, true)) {
        waitingForActionsResponse = true;
        co_yield RoutineRunner::instance()->StartCoroutine(
            attemptRequest(AppSettings::actionUrl, form, "error_failed_to_send_actions", ACTION_RESPONSE_KEY));
        if (PlayerIdentity::isLoggedIn)
            guarded("Server.postActions", [] { handleReply(getResponseData(ACTION_RESPONSE_KEY)); });
    } else {
        logError("Server.postActions() failed to collect action elements.");
    }
    waitingForActionsResponse = false;
}

void Server::adjustKnownCredits(int64_t amount)
{
    if (shouldHaveCredits == -1)
        return;
    if (amount <= 0) {
        logError("Server.adjustKnownCredits was passed " + toText(amount)
            + " credits. This should only be called with a positive value.");
        return;
    }
    CreditLedger::claim(amount, "granted outside a reply");
}

void Server::resetStaticClassData()
{
    waitingForActionsResponse = false;
    actionEvents.clear();
    accessKey.clear();
    shouldHaveCredits = -1;
    recentServerErrorMessage.clear();
    recentHttpErrorMessage.clear();
    forgetResponses();
    forgetOrphanRequests();
}

} // namespace casino
