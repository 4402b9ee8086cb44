/*
 * Requests the basic game data, puts it into Data and logs how long each phase takes. The runtimes
 * and the live data are set first, because the live data may hold a message to show before the
 * lobby. The rest is set only after that dialog's routine has ended. A missing or invalid reply,
 * or a failure to set the data, ends in a critical connection failure.
 */
#include "app/startup/LoadBasicData.h"

#include "app/startup/StartupRoutines.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/QorvexConstantsGame.h"
#include "server/Server.h"

namespace casino {

namespace {

constexpr const char* blankAdvertisingId = "00000000-0000-0000-0000-000000000000";

Server::Fields prepareRequest()
{
    // The configuration is loaded only if the URL is still unset, since the request needs it.
    if (Data::basicDataUrl == Data::NOT_CONFIGURED)
        Data::loadConfig();
    Localize::setLanguage(toLower(Device::facts().language));

    Server::Fields fields;
    const std::string locale = Settings::getString("locale");
    // At most one of the two fields is sent, and the language wins: with "en" set and "fr_FR"
    // stored, only lang=en goes out. A stored "none" counts as no locale.
    if (!Localize::language().empty())
        fields.set("lang", Localize::language());
    else if (!locale.empty() && locale != "none")
        fields.set("loc", locale);
    if (const std::string adId = LoadBasicData::usableAdvertisingId(); !adId.empty())
        fields.set("ad_id", adId);
    fields.set("client_id", toText(static_cast<int>(StatsManager::ClientID())));
    return fields;
}

} // namespace

// Turns the blank id into an empty string, so that callers need only test for empty.
std::string LoadBasicData::usableAdvertisingId()
{
    const std::string id = sdk::QorvexConstantsGame::deviceAdvertisingID();
    return id == blankAdvertisingId ? "" : id;
}

Routine LoadBasicData::getBasicGameData()
{
    const Shared<StatsManager> stats = StatsManager::Instance();
    stats->LogLoadTimeStart("BIL_BasicDataPrep");
    const Server::Fields fields = prepareRequest();
    stats->LogLoadTimeEnd("BIL_BasicDataPrep");

    stats->LogLoadTimeStart("BIL_BasicDataRequest");
    // The reply is left under RESPONSE_KEY, where the next line picks it up once the request is
    // over.
    co_yield StartupRoutines::start(
        Server::attemptRequest(Data::basicDataUrl, fields, "", RESPONSE_KEY, false, "", true));
    const Shared<JSON> reply = Server::getResponseData(RESPONSE_KEY, true);
    stats->LogLoadTimeEnd("BIL_BasicDataRequest");
    if (!reply || !reply->isValid())
        co_return Server::connectionCriticalFailure("BD", Server::recentErrorMessage());

    stats->LogLoadTimeStart("BIL_BasicDataSet");
    Data::setQRuntime(reply->getJSON("mobile_runtimes"));
    Data::setLiveData(reply->getJSON("live_data"));
    if (const std::string message = Data::liveData->getString("CLIENT_PRE_LOBBY_MESSAGE"); !message.empty())
        co_yield StartupRoutines::start(MOTDFramework::showPreLobbyDialog(message));
    else
        Settings::setString("lastPreLobbyMessage", "");

    // A fault may come after part of the data is set, so the flag is forced to false. The check
    // below then covers both a fault and a call that returned without setting the flag.
    if (!guarded("LoadBasicData", [&] { Data::setBasicData(reply); }))
        Data::isBasicDataSet = false;
    if (!Data::isBasicDataSet)
        Server::connectionCriticalFailure("BD", Server::recentErrorMessage());
    stats->LogLoadTimeEnd("BIL_BasicDataSet");
}

} // namespace casino
