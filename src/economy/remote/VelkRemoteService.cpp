/*
 * Turns the economy library's operations into named gateway calls. The fetches, wrapped writes and
 * count batches build a parameter map, which CallVelk sends as a QSRRequest unless the service is
 * stopped or the player has no qid; QSRListener later unpacks the reply and calls the caller's
 * listener. The catalog and startup fetches pass a throttle kept per method under a lock, and
 * Start clears that throttle when the player's login identification changes or is unset. Counts
 * take a separate path: they gather in one pending map until the batch is full or old enough, and
 * go out without a listener.
 */
#include "economy/remote/VelkRemoteService.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/JsonText.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "sdk/net/Masking.h"

namespace economy {

namespace {

using platform::Value;

// The pointer may be null, so callers test it before use. It is read from the configuration at
// each call, so a player set later is picked up.
const std::shared_ptr<EconomyPlayer>& player()
{
    return EconomyConfiguration::GetInstance().EconomyPlayer();
}

bool hasText(const Text& text)
{
    return text && !text->empty();
}

// An unset text is still written, as a null value, so the key stays in the request. An empty text
// stays an empty string.
Value textOrNull(const Text& text)
{
    return text ? Value(*text) : Value();
}

// A default-constructed date stands for no date and becomes null.
Value dateOrNull(const platform::DateTime& date)
{
    return textOrNull(date == platform::DateTime() ? std::nullopt : DateUtils::DateToISO8601(date));
}

bool isHybrid(TestEnvironment environment)
{
    return environment == TestEnvironment::StagingHybrid || environment == TestEnvironment::SmokeHybrid;
}

/// The "-staging" plugin of the hybrid environments, for the plugins that have one.
std::string methodFor(const std::string& method)
{
    if (!isHybrid(EconomyConfiguration::GetInstance().TestEnvironment()))
        return method;
    // "VirtualGoods.getCatalog" becomes "VirtualGoods-staging.getCatalog", while
    // "Track.logMultiCount" stays as it is. The plugin is compared in lower case, but the name
    // sent keeps its own case.
    const size_t dot = method.find('.');
    const std::string plugin = platform::toLower(method.substr(0, dot));
    if (dot == std::string::npos || (plugin != "virtualgoods" && plugin != "inapppurchase"))
        return method;
    return method.substr(0, dot) + "-staging." + method.substr(dot + 1);
}

JsonMap withParameters(std::initializer_list<JsonObject::Entry> entries)
{
    JsonMap parameters = newJsonMap(entries);
    VelkRemoteService::AddBasicRequestParameters(parameters);
    return parameters;
}

} // namespace

VelkRemoteService& VelkRemoteService::GetInstance()
{
    static VelkRemoteService service;
    return service;
}

// The batch clock starts here, so the first batch's age is counted from the making of the instance
// and not from its first count.
VelkRemoteService::VelkRemoteService()
    : lastLogCountCall(platform::Time::utcNow())
{
}

void VelkRemoteService::Initialize()
{
    // Only the throttle is emptied; counts still waiting and the remembered identification stay.
    ClearThrottle();
}

void VelkRemoteService::Start()
{
    AbstractRemoteService::Start();
    // Another player's fetches say nothing of how often this one fetches.
    const Text identification = player() ? Text(player()->GetLoginIdentification()) : std::nullopt;
    // With no identification the throttle is cleared at each start, since two unset values are not
    // taken as the same player. A restart for the same identified player keeps the recorded calls,
    // so stopping and starting does not get round the limit.
    if (!identification || identification != currentIdentification) {
        ClearThrottle();
        currentIdentification = identification;
    }
}

void VelkRemoteService::ClearThrottle()
{
    std::lock_guard lock(callThrottleLock);
    timestampsForPreviousCalls = {};
}

bool VelkRemoteService::UseClientTime()
{
    const EconomyConfiguration& config = EconomyConfiguration::GetInstance();
    const bool clientTimeSet = config.ClientTime() != platform::DateTime();
    return (config.IsDeveloperMode() && config.UseCurrentTime()) || clientTimeSet;
}

void VelkRemoteService::AddBasicRequestParameters(const JsonMap& parameters)
{
    const EconomyConfiguration& config = EconomyConfiguration::GetInstance();
    parameters->set(
        VelkField::ECONOMY_SDK_VERSION, textOrNull(LocalStorageFactory::GetInstance().GetEconomySDKVersion()));
    // UseClientTime also holds in developer mode with the current time and no time set. The second
    // test leaves the field out in that case.
    if (UseClientTime() && config.ClientTime() != platform::DateTime())
        parameters->set(VelkField::CLIENT_TIME, dateOrNull(config.ClientTime()));
    parameters->set(VelkField::DEVICE,
        newJsonMap({{"os", config.DeviceOS()}, {"osVersion", config.DeviceOSVersion()},
            {"manufacturer", config.DeviceManufacturer()}, {"model", config.DeviceModel()},
            {"layoutSize", config.DeviceLayoutSize()}, {"screenResolution", config.DeviceScreenResolution()},
            {"screenDensity", config.DeviceScreenDensity()}, {"carrier", config.DeviceCarrier()},
            {"locale", config.DeviceLocale()}, {"language", config.DeviceLanguage()},
            {"timeZoneOffset", config.DeviceTimeZoneOffset()}, {"timeZone", config.DeviceTimeZone()},
            {"id", config.DeviceID()}}));
    parameters->set(VelkField::APP_ID, int64_t{config.GameId()});
    parameters->set(VelkField::APP_VARIANT_ID, int64_t{config.GameSkuId()});
    if (config.GameVersion())
        parameters->set(VelkField::APP_VERSION, *config.GameVersion());
    if (const auto& economyPlayer = player()) {
        if (economyPlayer->TrackSnid() != Snid::None)
            parameters->set(VelkField::TRACK_SNID, int64_t{static_cast<int32_t>(economyPlayer->TrackSnid())});
        if (economyPlayer->TrackClientId() != 0)
            parameters->set(VelkField::TRACK_CLIENT_ID, int64_t{economyPlayer->TrackClientId()});
        // Without a token neither the user's id nor the network's goes out. With one, a Brv player
        // uses its own pair of fields and sends no snid; other players send snid, user id and
        // token.
        if (hasText(economyPlayer->Token())) {
            if (economyPlayer->GetSnid() == Snid::Brv) {
                parameters->set(VelkField::BRV_USER_ID, textOrNull(economyPlayer->Snuid()));
                parameters->set(VelkField::BRV_SESSION_TOKEN, *economyPlayer->Token());
            } else {
                parameters->set(VelkField::SNID, int64_t{static_cast<int32_t>(economyPlayer->GetSnid())});
                parameters->set(VelkField::USER_ID, textOrNull(economyPlayer->Snuid()));
                parameters->set(VelkField::SESSION_TOKEN, *economyPlayer->Token());
            }
        }
    }
    parameters->set(VelkField::DEVELOPER_MODE, config.IsDeveloperMode());
    switch (config.TestEnvironment()) {
    case TestEnvironment::Smoke:
    case TestEnvironment::SmokeHybrid:
        parameters->set(VelkField::ENVIRONMENT, std::string("smoke"));
        break;
    case TestEnvironment::Staging:
    case TestEnvironment::StagingHybrid:
        parameters->set(VelkField::ENVIRONMENT, std::string("staging"));
        break;
    // Other environments send no environment field at all.
    default:
        break;
    }
    // The id is made anew each time the parameters are written, so repeating an operation gives a
    // request with a different id.
    parameters->set(VelkField::REQUEST_ID, CryptoUtils::GenerateGuid());
}

JsonMap VelkRemoteService::CatalogLookup()
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    // A missing timestamp goes as null; the key is not left out.
    return newJsonMap({{VelkField::LAST_CATALOG_FETCH_DATE, dateOrNull(storage.GetCatalogTimestamp())},
        {VelkField::LAST_GOODS_FETCH_DATE, dateOrNull(storage.GetGoodsTimestamp())}});
}

bool VelkRemoteService::HasReachedMaxCalls(const std::string& method)
{
    // A call without a qid is not counted, so attempts made before the player is known use up none
    // of the allowance. CallVelk refuses such a call itself when it has a listener.
    if (!player() || !hasText(player()->Qid()))
        return false;
    std::lock_guard lock(callThrottleLock);
    platform::List<platform::DateTime> calls = timestampsForPreviousCalls.valueOr(method);
    calls.push_back(platform::Time::utcNow());
    bool refused = false;
    // The new call is already in the list, so a size of 4 means three earlier ones. With calls at
    // 0, 50 and 100 seconds, one at 150 is refused because 150 is below 180; one at 180 is let
    // through and the entry at 0 is dropped.
    if (calls.size() > MaxCallsPerInterval) {
        if ((calls.back() - calls.front()).totalSeconds() < MaxCallsIntervalInSeconds) {
            // A refused call is taken out again, so repeated attempts do not lengthen the wait.
            calls.pop_back();
            refused = true;
        } else {
            calls.erase(calls.begin());
        }
    }
    timestampsForPreviousCalls.set(method, std::move(calls));
    return refused;
}

void VelkRemoteService::CallVelk(std::string method, const JsonMap& parameters, const RemoteListener& listener)
{
    // This comes before the user check so that a stopped service calls no listener, not even with
    // an error.
    if (IsRemoteServiceStopped())
        return;
    // The check applies only when there is a listener to tell. Calls without one, such as count
    // batches, go out even with no player, and then carry no session token.
    if (listener && (!player() || !hasText(player()->Qid()))) {
        listener->OnError(600, std::string("No valid user found"), newJsonMap());
        return;
    }
    // The staging name is applied only here, so the throttle counts under the plain method name.
    // The QSRListener is made even around a null listener, so that the outcome still reaches the
    // log.
    auto request = QSRRequest::CreateFromVelkV2(methodFor(method), parameters,
        player() ? player()->Token() : std::nullopt, std::make_shared<QSRListener>(listener));
    request->Send();
}

void VelkRemoteService::QSRListener::Handle(
    int statusCode, QorvexEconomyHeaders& headers, const std::string& responseBody, const QSRRequest& request)
{
    // The service may have been stopped while the call was under way. The factory is asked, so the
    // state of a replacement service counts if one is set.
    if (RemoteServiceFactory::GetInstance().IsRemoteServiceStopped())
        return;
    const std::string description = request.Description();
    const std::string loggedBody = QSRRequest::MaskedReply(responseBody);
    // Redirect statuses count as success too, so 304 leads to OnSuccess.
    const bool success = statusCode >= 200 && statusCode <= 399;
    if (!listener) {
        if (success)
            EconomyLog::i(LOG_TAG,
                "No listener found for success response. Response: " + std::to_string(statusCode) + "/" + loggedBody);
        else
            EconomyLog::i(LOG_TAG,
                "No listener found for error response. Response: " + std::to_string(statusCode) + "/" + loggedBody
                    + "ErrorCategory:" + headers.Get("Error-Category")
                    + " ErrorMessage:" + headers.Get("Error-Message"));
        return;
    }

    // The gateway's body is a JSON string whose text is the reply's JSON object.
    JsonMap data;
    if (!responseBody.empty()) {
        // The body is read twice: the outer read of "{\"a\":1}" gives the text {"a":1}, and the
        // inner read turns that into a map. A bare object fails the string test and is logged, not
        // used.
        const Value outer = JsonText::Read(responseBody);
        if (!outer.is<std::string>())
            EconomyLog::e(LOG_TAG,
                std::string("Cannot deserialize json received from VELK. ")
                    + (outer.isNone() ? "The body is not JSON text." : "The body is not a JSON string."));
        else
            data = JsonText::ReadMap(outer.as<std::string>());
        // Reached both when the outer value is no string and when the inner text is no object. An
        // empty body skips this block and is not reported as corrupt.
        if (!data)
            EconomyLog::e(LOG_TAG,
                "Corrupt response received from VELK.  The following log errors are the request "
                "parameters and then the response text. Request: "
                    + description + " ResponseBody: " + loggedBody);
    }
    // The listener is given a map in each case, so it need not test for null. The status alone
    // decides the outcome: a success whose body could not be read reaches OnSuccess with an empty
    // map.
    if (!data)
        data = newJsonMap();

    if (success) {
        listener->OnSuccess(data);
        return;
    }
    const std::string message = headers.Get("Error-Message");
    const std::string category = headers.Get("Error-Category");
    // The listener's code comes from the header and not from the HTTP status: " 428 " gives 428,
    // while a category that is not a number gives 500.
    const int32_t code = platform::tryParseInt(platform::trim(category)).value_or(500);
    EconomyLog::i(LOG_TAG,
        "Error Request: " + description + " Error-Category: " + category + "Error-Message: " + message
            + " status: " + std::to_string(statusCode) + " ResponseBody:" + loggedBody);
    listener->OnError(code, message, data);
}

void VelkRemoteService::FetchItemCatalog(RemoteListener listener)
{
    // A refusal is reported before this method returns, on the caller's own thread, so the
    // listener must be ready for a call from inside the fetch.
    if (HasReachedMaxCalls(VelkMethod::LIST_ITEM_CATALOG)) {
        if (listener)
            listener->OnError(600, std::string("Reached max failed call attempts"), newJsonMap());
        return;
    }
    JsonMap parameters = CatalogLookup();
    AddBasicRequestParameters(parameters);
    CallVelk(VelkMethod::LIST_ITEM_CATALOG, parameters, listener);
}

void VelkRemoteService::FetchCurrenciesAndGoods(RemoteListener listener)
{
    // This fetch sends the same two dates as the catalog fetch but is not throttled.
    JsonMap parameters = CatalogLookup();
    AddBasicRequestParameters(parameters);
    CallVelk(VelkMethod::LIST_CURRENCIES_AND_GOODS, parameters, listener);
}

void VelkRemoteService::FetchStartupData(RemoteListener listener)
{
    if (HasReachedMaxCalls(VelkMethod::STARTUP)) {
        if (listener)
            listener->OnError(600, std::string("Reached max failed call attempts"), newJsonMap());
        return;
    }
    JsonMap parameters = CatalogLookup();
    const EconomyConfiguration& config = EconomyConfiguration::GetInstance();
    if (hasText(config.PushNotificationToken()))
        parameters->set(VelkField::PUSH_NOTIFICATION_TOKEN, *config.PushNotificationToken());
    // A negative checkpoint means that there is none and leaves the field out; 0 is a real value
    // and is sent.
    if (player() && player()->LastSyncedCheckpoint() >= 0)
        parameters->set(VelkField::CHECKPOINT, int64_t{player()->LastSyncedCheckpoint()});
    parameters->set(VelkField::ACKNOWLEDGED_PLAYER_MESSAGES, GetAcknowledgePlayerMessageCodes());
    AddBasicRequestParameters(parameters);
    CallVelk(VelkMethod::STARTUP, parameters, listener);
}

void VelkRemoteService::MergePlayerData(RemoteListener listener)
{
    JsonMap parameters = newJsonMap();
    AddBasicRequestParameters(parameters);
    if (const auto& economyPlayer = player()) {
        // The basic parameters put a Brv player's token under the Brv field only. Here it is
        // written under the common session token field as well, whatever the player's network.
        if (hasText(economyPlayer->Token()))
            parameters->set(VelkField::SESSION_TOKEN, *economyPlayer->Token());
        if (economyPlayer->OtherSnid() != Snid::None)
            parameters->set(VelkField::OTHER_SNID, int64_t{static_cast<int32_t>(economyPlayer->OtherSnid())});
        // Unlike the other network's snid, which is left out when it is None, these three are
        // written as null when unset.
        parameters->set(VelkField::OTHER_QID, textOrNull(economyPlayer->OtherQid()));
        parameters->set(VelkField::OTHER_PLAYER_ID, textOrNull(economyPlayer->OtherPlayerId()));
        parameters->set(VelkField::OTHER_TOKEN, textOrNull(economyPlayer->OtherToken()));
    }
    CallVelk(VelkMethod::MERGE, parameters, listener);
}

void VelkRemoteService::FetchUserAccountData(RemoteListener listener)
{
    JsonMap parameters = newJsonMap();
    AddBasicRequestParameters(parameters);
    if (player() && player()->LastSyncedCheckpoint() >= 0)
        parameters->set(VelkField::CHECKPOINT, int64_t{player()->LastSyncedCheckpoint()});
    parameters->set(VelkField::ACKNOWLEDGED_PLAYER_MESSAGES, GetAcknowledgePlayerMessageCodes());
    CallVelk(VelkMethod::LIST_USER_ACCOUNT, parameters, listener);
}

void VelkRemoteService::FetchRealMoneyPurchases(RemoteListener listener)
{
    JsonMap parameters = newJsonMap();
    AddBasicRequestParameters(parameters);
    // The page size goes as text, not as a number.
    parameters->set("pageSize", std::string("1000"));
    CallVelk(VelkMethod::IN_APP_PURCHASES, parameters, listener);
}

void VelkRemoteService::SendWrapped(WrappedRequest request, platform::Value parameters, const RemoteListener& listener)
{
    // One row per wrapped operation: the method to call and the field that its payload travels
    // under. The row is found by the enum's value, so the rows must stand in the order of
    // WrappedRequest. Several rows share a method and differ only in the field, such as one
    // transaction against a list of them.
    struct Route {
        const char* method;
        const char* field;
    };
    static constexpr Route routes[] = {
        {VelkMethod::TRANSACTIONS_SCREEN, VelkField::IAP_PURCHASE},
        {VelkMethod::CREATE_TRANSACTION, VelkField::IAP_PURCHASE},
        {VelkMethod::FINISH_TRANSACTION, VelkField::IAP_PURCHASE},
        {VelkMethod::FAIL_TRANSACTION, VelkField::IAP_PURCHASE},
        {VelkMethod::VIRTUAL_TRANSACTION, VelkField::VIRTUAL_TRANSACTION},
        {VelkMethod::VIRTUAL_TRANSACTION, VelkField::VIRTUAL_TRANSACTIONS},
        {VelkMethod::REVERT_TRANSACTIONS, VelkField::REVERT_TRANSACTION},
        {VelkMethod::PREPARE_INCENTIVE, VelkField::INCENTIVE},
        // An incentive is applied as the virtual transaction that it grants.
        {VelkMethod::VIRTUAL_TRANSACTION, VelkField::VIRTUAL_TRANSACTION},
        {VelkMethod::SET_PLAYER_COUNTERS, VelkField::PLAYER_COUNTERS},
        {VelkMethod::EVENTS, VelkField::EVENTS},
    };
    // Checks the number of rows but not their order: with eleven rows RecordEvents must be 10. Two
    // rows in the wrong order would still compile and send payloads to the wrong method. An
    // operation added after RecordEvents must also become the one named here.
    static_assert(std::size(routes) == static_cast<size_t>(WrappedRequest::RecordEvents) + 1);
    const Route& route = routes[static_cast<size_t>(request)];
    CallVelk(route.method, withParameters({{route.field, std::move(parameters)}}), listener);
}

void VelkRemoteService::FetchAllCustomAttributes(JsonMap parameters, RemoteListener listener)
{
    // The caller's own map carries the request, and the basic parameters are written into it.
    if (!parameters)
        parameters = newJsonMap();
    AddBasicRequestParameters(parameters);
    CallVelk(VelkMethod::GET_CUSTOM_ATTRIBUTES, parameters, listener);
}

void VelkRemoteService::StoreCustomAttributes(JsonMap parameters, RemoteListener listener)
{
    // The attributes are nested under their own key in a new map, so the basic parameters are not
    // written into the caller's map.
    CallVelk(VelkMethod::SET_CUSTOM_ATTRIBUTES, withParameters({{VelkField::CUSTOM_ATTRIBUTES, parameters}}), listener);
}

void VelkRemoteService::LogCount(JsonMap parameters)
{
    if (!parameters)
        return;
    // The list is made with the first count of a batch, since a new batch starts as an empty map.
    if (!logCountRequest->contains("logs"))
        logCountRequest->set("logs", newJsonList());
    // A count made before the SDK session has no network; it is batched with what it has, since counts never fail.
    JsonMap entry = newJsonMap();
    for (const auto& [key, value] : *parameters) {
        // These four keys belong to the batch as a whole and are kept out of the entry: a count of
        // qid and name puts qid beside "logs" and only name inside it. A later count with the same
        // key replaces the batch's value.
        if (key == "overrideAppId" || key == "overrideSnid" || key == "qid" || key == "clientId")
            logCountRequest->set(key, value);
        else
            entry->set(key, value);
    }
    JsonList logs = logCountRequest->at("logs").as<JsonList>();
    logs->push_back(entry);
    // The clock is unset only after the pending counts were forgotten, so the age then starts from
    // this count.
    if (!lastLogCountCall)
        lastLogCountCall = platform::Time::utcNow();

    const EconomyGameConfigData& gameConfig = EconomyConfiguration::GetInstance().GameConfig();
    // The interval is in milliseconds, as every interval the game config gives.
    const double age = (platform::Time::utcNow() - *lastLogCountCall).totalMilliseconds();
    // With a batch size of 10 and an interval of 30000, three counts after 12 seconds wait, while
    // the tenth count, or one arriving after 30001 milliseconds, sends the batch. Age is looked at
    // only when a count comes in, so an old batch waits for the next count.
    if (static_cast<int64_t>(logs->size()) < gameConfig.TrackLogCountMaxBatchSize()
        && static_cast<int64_t>(age) <= gameConfig.TrackLogCountSenderInterval())
        return;
    // The batch goes as gathered, without the basic parameters, and with no listener, so it needs
    // no valid player.
    CallVelk(VelkMethod::LOG_MULTI_COUNT, logCountRequest, nullptr);
    lastLogCountCall = platform::Time::utcNow();
    // The next batch gets a map of its own, so later counts do not alter the one handed over. This
    // happens whether or not the call went out, so a batch that falls due while the service is
    // stopped is dropped.
    logCountRequest = newJsonMap();
}

void VelkRemoteService::ForgetPendingCounts()
{
    // Drops the waiting entries together with the keys that were set for the whole batch.
    logCountRequest = newJsonMap();
    lastLogCountCall.reset();
}

} // namespace economy
