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

void HttpRemoteService::Post(
    const char* path, const std::string& key, platform::Value parameters, const RemoteListener& listener, bool logged)
{
    const std::string address = GetUrlWithFunction(path);
    const JsonMap body = newJsonMap({{key, std::move(parameters)}});
    if (logged)
        LogRequestDetails(address, key == "events" ? body : body->at(key).as<JsonMap>());
    MakeAQGCall(address, body, GetCommonHeaders(), "POST", listener);
}

void HttpRemoteService::FetchItemCatalog(RemoteListener listener)
{
    const std::string address = GetUrlWithFunction(ServerEndPoints::LIST_ITEM_CATALOG);
    LogRequestDetails(address, nullptr);
    MakeAQGCall(address, nullptr, GetCommonHeaders(), "GET", listener);
}

void HttpRemoteService::FetchCurrenciesAndGoods(RemoteListener listener)
{
    const std::string address = GetUrlWithFunction(ServerEndPoints::LIST_CURRENCIES_AND_GOODS);
    LogRequestDetails(address, nullptr);
    MakeAQGCall(address, nullptr, GetCommonHeaders(), "GET", listener);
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
    MakeAQGCall(GetUrlWithFunction(ServerEndPoints::MERGE), nullptr, headers, "GET", listener);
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
    MakeAQGCall(GetUrlWithFunction(ServerEndPoints::STARTUP), CheckpointBody(), headers, "GET", listener);
}

void HttpRemoteService::FetchUserAccountData(RemoteListener listener)
{
    MakeAQGCall(GetUrlWithFunction(ServerEndPoints::LIST_USER_ACCOUNT), CheckpointBody(), {}, "GET", listener);
}

void HttpRemoteService::FetchRealMoneyPurchases(RemoteListener listener)
{
    MakeAQGCall(GetUrlWithFunction(ServerEndPoints::LIST_USER_ACCOUNT),
        newJsonMap({{"transactions", std::string("true")}}), {}, "GET", listener);
}

void HttpRemoteService::ScreenIAPPurchase(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::TRANSACTIONS_SCREEN, "transaction", parameters, listener, true);
}

void HttpRemoteService::CreateIAPPurchase(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::CREATE_TRANSACTION, "transaction", parameters, listener, true);
}

void HttpRemoteService::FinishIAPPurchase(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::FINISH_TRANSACTION, "transaction", parameters, listener, true);
}

void HttpRemoteService::FailIAPPurchase(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::FAIL_TRANSACTION, "transaction", parameters, listener, true);
}

void HttpRemoteService::CreateVirtualTransaction(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::VIRTUAL_TRANSACTIONS, "virtual_transaction", parameters, listener, true);
}

void HttpRemoteService::CreateVirtualTransactions(JsonList parameters, RemoteListener listener)
{
    Post(ServerEndPoints::VIRTUAL_TRANSACTIONS, "virtual_transactions", parameters, listener, false);
}

void HttpRemoteService::RevertTransactions(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::REVERT_TRANSACTIONS, "revert_transaction", parameters, listener, true);
}

void HttpRemoteService::PrepareIncentive(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::PREPARE_INCENTIVE, "incentive", parameters, listener, true);
}

void HttpRemoteService::ApplyIncentive(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::VIRTUAL_TRANSACTIONS, "virtual_transaction", parameters, listener, true);
}

void HttpRemoteService::StoreCounters(JsonMap parameters, RemoteListener listener)
{
    Post(ServerEndPoints::PLAYER_COUNTERS, "player_counters", parameters, listener, true);
}

void HttpRemoteService::RecordEvents(JsonList parameters, RemoteListener listener)
{
    Post(ServerEndPoints::EVENTS, "events", parameters, listener, true);
}

} // namespace economy
