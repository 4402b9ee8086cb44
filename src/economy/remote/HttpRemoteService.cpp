#include "economy/remote/HttpRemoteService.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/JsonText.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/remote/QSRRequest.h"
#include "economy/storage/LocalStorage.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "sdk/net/Masking.h"

namespace economy {

namespace {

using Headers = EconomyHttpCall::HeaderMap;

const std::shared_ptr<EconomyPlayer>& player()
{
    return EconomyConfiguration::GetInstance().EconomyPlayer();
}

/// A network's name; the networks without an account of their own are anonymous.
std::string networkName(Snid snid)
{
    return snid == Snid::None || snid == Snid::Brv ? "Anonymous" : std::string(platform::enumName(snid));
}

/// The headers for a log: what tells the player or the device apart is hidden.
std::string describe(const Headers& headers)
{
    std::string text;
    for (const auto& [name, value] : headers) {
        const bool secret =
            name == HttpRemoteService::CommonHeaders::DEVICE_ID || platform::containsText(name, "token");
        text += (text.empty() ? "" : ", ") + name + ": "
            + (secret && value ? std::string("***") : sdk::maskHeader(name, value.value_or("")));
    }
    return "{" + text + "}";
}

} // namespace

HttpRemoteService& HttpRemoteService::GetInstance()
{
    static HttpRemoteService service;
    return service;
}

std::string HttpRemoteService::GetUrlWithFunction(const std::string& path)
{
    const Text& overridden = EconomyConfiguration::GetInstance().OverrideApiUrl();
    return (overridden && !overridden->empty() ? *overridden : ORIGINAL_HTTP_API_URL) + path;
}

Headers HttpRemoteService::GetCommonHeaders()
{
    const EconomyConfiguration& config = EconomyConfiguration::GetInstance();
    const auto& economyPlayer = player();
    const Text version = LocalStorageFactory::GetInstance().GetEconomySDKVersion();
    Headers headers;
    headers.set(CommonHeaders::SNID, networkName(economyPlayer ? economyPlayer->GetSnid() : Snid::None));
    if (economyPlayer)
        headers.set(CommonHeaders::QID,
            economyPlayer->Qid() && !economyPlayer->Qid()->empty() ? economyPlayer->Qid() : economyPlayer->Snuid());
    else
        headers.set(CommonHeaders::QID, std::nullopt);
    headers.set(CommonHeaders::VERSION, version);
    headers.set(CommonHeaders::GAME_VERSION, config.GameVersion());
    headers.set(CommonHeaders::GAME_ID, std::to_string(config.GameId()));
    headers.set(CommonHeaders::GAME_SKU_ID, std::to_string(config.GameSkuId()));
    headers.set(CommonHeaders::ECONOMY_SDK_VERSION, version);
    headers.set(CommonHeaders::DEVICE_ID, config.DeviceID());
    headers.set(CommonHeaders::OS, config.DeviceOS());
    headers.set(CommonHeaders::OS_VERSION, config.DeviceOSVersion());
    headers.set(CommonHeaders::DEVICE_MODEL, config.DeviceModel());
    headers.set(CommonHeaders::LOCALE, std::string("en_US"));
    headers.set("content-type", std::string("application/json"));
    if (config.IsDeveloperMode()) {
        headers.set(CommonHeaders::ENVIRONMENT, std::string("test"));
        if (config.UseCurrentTime() || config.ClientTime() != platform::DateTime())
            headers.set(CommonHeaders::CLIENT_TIME,
                config.ClientTime() == platform::DateTime() ? std::nullopt
                                                            : DateUtils::DateToISO8601(config.ClientTime()));
    }
    return headers;
}

void HttpRemoteService::LogRequestDetails(const std::string& address, const JsonMap& parameters)
{
    EconomyLog::d(LOG_TAG, "REQUEST: " + address);
    EconomyLog::d(LOG_TAG, "Headers: " + describe(GetCommonHeaders()));
    EconomyLog::d(LOG_TAG, "Payload: " + (parameters ? QSRRequest::MaskedPayload(parameters) : std::string()));
}

void HttpRemoteService::MakeAQGCall(const std::string& address, const JsonMap& payload, const Headers& headers,
    const std::string& method, const RemoteListener& listener)
{
    if (IsRemoteServiceStopped())
        return;
    auto helper = std::make_shared<HttpListenerHelper>(listener);
    EconomyHttpCall::Create()->QGCall(address, payload, headers, method,
        [helper](std::shared_ptr<QorvexEconomyRequest> request) { helper->CallbackHandler(request); });
}

void HttpRemoteService::HttpListenerHelper::CallbackHandler(const std::shared_ptr<QorvexEconomyRequest>& request)
{
    if (RemoteServiceFactory::GetInstance().IsRemoteServiceStopped() || !listener)
        return;
    if (const auto& response = request->response) {
        const std::string body = response->Text();
        platform::logInfo("HTTP RESONSE INFO");
        platform::logInfo(QSRRequest::MaskedReply(body));
        JsonMap data = JsonText::ReadMap(body);
        if (response->status == 200)
            listener->OnSuccess(data);
        else
            listener->OnError(600, std::to_string(response->status), data);
        return;
    }
    listener->OnError(600, request->exception ? request->exception->message : std::string(), newJsonMap());
}

void HttpRemoteService::FetchTest(EconomyHttpCall::QorvexHttpCallback callback)
{
    const std::string address = GetUrlWithFunction(ServerEndPoints::LIST_ITEM_CATALOG);
    platform::logInfo(address);
    LogRequestDetails(address, nullptr);
    EconomyHttpCall::Create()->QGCall(address, nullptr, GetCommonHeaders(), "GET", std::move(callback));
}

JsonMap HttpRemoteService::CheckpointBody()
{
    JsonMap body = newJsonMap();
    if (player() && player()->LastSyncedCheckpoint() >= 0)
        body->set("checkpoint", std::to_string(player()->LastSyncedCheckpoint()));
    return body;
}

void HttpRemoteService::Call(const char* path, const std::string& method, const JsonMap& body, const Headers& headers,
    const RemoteListener& listener, const std::optional<JsonMap>& logged)
{
    const std::string address = GetUrlWithFunction(path);
    if (logged)
        LogRequestDetails(address, *logged);
    MakeAQGCall(address, body, headers, method, listener);
}

void HttpRemoteService::SendWrapped(WrappedRequest request, platform::Value parameters, const RemoteListener& listener)
{
    struct Route {
        const char* path;
        const char* key;
        bool logged = true;
    };
    static constexpr Route routes[] = {
        {ServerEndPoints::TRANSACTIONS_SCREEN, "transaction"},
        {ServerEndPoints::CREATE_TRANSACTION, "transaction"},
        {ServerEndPoints::FINISH_TRANSACTION, "transaction"},
        {ServerEndPoints::FAIL_TRANSACTION, "transaction"},
        {ServerEndPoints::VIRTUAL_TRANSACTIONS, "virtual_transaction"},
        {ServerEndPoints::VIRTUAL_TRANSACTIONS, "virtual_transactions", false},
        {ServerEndPoints::REVERT_TRANSACTIONS, "revert_transaction"},
        {ServerEndPoints::PREPARE_INCENTIVE, "incentive"},
        // An incentive is applied as the virtual transaction that it grants.
        {ServerEndPoints::VIRTUAL_TRANSACTIONS, "virtual_transaction"},
        {ServerEndPoints::PLAYER_COUNTERS, "player_counters"},
        {ServerEndPoints::EVENTS, "events"},
    };
    static_assert(std::size(routes) == static_cast<size_t>(WrappedRequest::RecordEvents) + 1);
    const Route& route = routes[static_cast<size_t>(request)];
    const JsonMap body = newJsonMap({{route.key, std::move(parameters)}});
    std::optional<JsonMap> logged;
    // The events are a list, so their log shows the whole body.
    if (route.logged)
        logged = request == WrappedRequest::RecordEvents ? body : body->at(route.key).as<JsonMap>();
    Call(route.path, "POST", body, GetCommonHeaders(), listener, logged);
}

void HttpRemoteService::FetchItemCatalog(RemoteListener listener)
{
    Call(ServerEndPoints::LIST_ITEM_CATALOG, "GET", nullptr, GetCommonHeaders(), listener, JsonMap());
}

void HttpRemoteService::FetchCurrenciesAndGoods(RemoteListener listener)
{
    Call(ServerEndPoints::LIST_CURRENCIES_AND_GOODS, "GET", nullptr, GetCommonHeaders(), listener, JsonMap());
}

void HttpRemoteService::MergePlayerData(RemoteListener listener)
{
    Headers headers = GetCommonHeaders();
    if (const auto& economyPlayer = player()) {
        if (economyPlayer->OtherSnid() != Snid::None)
            headers.set(CommonHeaders::OTHER_SNID, std::string(platform::enumName(economyPlayer->OtherSnid())));
        headers.set(CommonHeaders::OTHER_QID, economyPlayer->OtherQid());
        headers.set(CommonHeaders::OTHER_PLAYER_ID, economyPlayer->OtherPlayerId());
        headers.set(CommonHeaders::OTHER_TOKEN, economyPlayer->OtherToken());
    }
    Call(ServerEndPoints::MERGE, "GET", nullptr, headers, listener);
}

void HttpRemoteService::FetchStartupData(RemoteListener listener)
{
    Headers headers = GetCommonHeaders();
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    headers.set(CommonHeaders::ACKNOWLEDGED_PLAYER_MESSAGES, GetAcknowledgePlayerMessageCodes());
    headers.set(CommonHeaders::LAST_CATALOG_FETCH_DATE, DateUtils::DateToISO8601(storage.GetCatalogTimestamp()));
    headers.set(CommonHeaders::LAST_GOODS_FETCH_DATE, DateUtils::DateToISO8601(storage.GetGoodsTimestamp()));
    if (const auto& economyPlayer = player()) {
        if (economyPlayer->TrackSnid() != Snid::None)
            headers.set(CommonHeaders::TRACK_SNID, std::string(platform::enumName(economyPlayer->TrackSnid())));
        if (economyPlayer->TrackClientId() != 0)
            headers.set(CommonHeaders::TRACK_CLIENT_ID, std::to_string(economyPlayer->TrackClientId()));
    }
    const Text& pushToken = EconomyConfiguration::GetInstance().PushNotificationToken();
    if (pushToken && !pushToken->empty())
        headers.set(CommonHeaders::PUSH_NOTIFICATION_TOKEN, pushToken);
    Call(ServerEndPoints::STARTUP, "GET", CheckpointBody(), headers, listener);
}

// The account and its purchases go without the common headers.

void HttpRemoteService::FetchUserAccountData(RemoteListener listener)
{
    Call(ServerEndPoints::LIST_USER_ACCOUNT, "GET", CheckpointBody(), {}, listener);
}

void HttpRemoteService::FetchRealMoneyPurchases(RemoteListener listener)
{
    Call(ServerEndPoints::LIST_USER_ACCOUNT, "GET", newJsonMap({{"transactions", std::string("true")}}), {}, listener);
}

} // namespace economy
