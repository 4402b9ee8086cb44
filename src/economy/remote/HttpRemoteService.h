#pragma once

#include "economy/remote/AbstractRemoteService.h"
#include "economy/remote/EconomyHttpCall.h"

namespace economy {

/// The second transport: each operation is a REST call to the economy service, the player and game named in common
/// headers. The factory never hands it out.
class HttpRemoteService : public AbstractRemoteService {
public:
    static constexpr const char* LOG_TAG = "HttpRemoteService";
    /// The service's own address, unless the configuration overrides it.
    static inline std::string ORIGINAL_HTTP_API_URL = "https://economy.game.localhost/v2/";

    struct ServerEndPoints {
        static constexpr const char* LIST_ITEM_CATALOG = "catalog";
        static constexpr const char* LIST_CURRENCIES_AND_GOODS = "currencies_and_goods";
        static constexpr const char* PLAYERS_MAP = "players/map";
        static constexpr const char* VIRTUAL_TRANSACTIONS = "virtual_transactions";
        static constexpr const char* REVERT_TRANSACTIONS = "virtual_transactions/revert";
        static constexpr const char* PREPARE_INCENTIVE = "prepare_incentive";
        static constexpr const char* STARTUP = "startup";
        static constexpr const char* MERGE = "merge";
        static constexpr const char* LIST_USER_ACCOUNT = "account";
        static constexpr const char* CREATE_TRANSACTION = "transactions";
        static constexpr const char* FINISH_TRANSACTION = "transactions/finish";
        static constexpr const char* FAIL_TRANSACTION = "failed_transactions/log";
        static constexpr const char* TRANSACTIONS_SCREEN = "transactions/screen";
        static constexpr const char* PLAYER_COUNTERS = "player_counters";
        static constexpr const char* EVENTS = "events";
    };

    struct CommonHeaders {
        static constexpr const char* SNID = "me_snid";
        static constexpr const char* QID = "me_qid";
        static constexpr const char* VERSION = "me_version";
        static constexpr const char* GAME_VERSION = "me_game_version";
        static constexpr const char* GAME_ID = "me_game_id";
        static constexpr const char* GAME_SKU_ID = "me_game_sku_id";
        static constexpr const char* LAST_GOODS_FETCH_DATE = "me_last_goods_fetch_date";
        static constexpr const char* LAST_CATALOG_FETCH_DATE = "me_last_catalog_fetch_date";
        static constexpr const char* DEVICE_ID = "me_device_id";
        static constexpr const char* OS = "me_os";
        static constexpr const char* OS_ANDROID = "android";
        static constexpr const char* OS_APPLE = "ios";
        static constexpr const char* OS_WEB = "web";
        static constexpr const char* OS_VERSION = "me_os_version";
        static constexpr const char* DEVICE_UUID = "me_device_uuid";
        static constexpr const char* DEVICE_MODEL = "me_device_model";
        static constexpr const char* DEVICE_MANUFACTURER = "me_device_manufacturer";
        static constexpr const char* LOCALE = "me_locale";
        static constexpr const char* LANGUAGE = "me_language";
        static constexpr const char* ENVIRONMENT = "me_env";
        static constexpr const char* SCREEN_LAYOUT = "me_screen_layout";
        static constexpr const char* IP_ADDRESS = "me_ip_address";
        static constexpr const char* CLIENT_TIME = "me_client_time";
        static constexpr const char* ACKNOWLEDGED_PLAYER_MESSAGES = "acknowledged_player_messages";
        static constexpr const char* TIME_ZONE = "me_time_zone";
        static constexpr const char* TIME_ZONE_OFFSET = "me_time_zone_offset";
        static constexpr const char* TRACK_SNID = "me_track_snid";
        static constexpr const char* TRACK_CLIENT_ID = "me_track_client_id";
        static constexpr const char* ECONOMY_SDK_VERSION = "me_economy_sdk_version";
        static constexpr const char* PUSH_NOTIFICATION_TOKEN = "contact_token";
        static constexpr const char* OTHER_SNID = "me_other_snid";
        static constexpr const char* OTHER_QID = "me_other_qid";
        static constexpr const char* OTHER_PLAYER_ID = "me_other_player_id";
        static constexpr const char* OTHER_TOKEN = "me_other_token";
    };

    /// Turns a finished call into the caller's listener call.
    class HttpListenerHelper {
    public:
        explicit HttpListenerHelper(RemoteListener listener)
            : listener(std::move(listener))
        {
        }
        void CallbackHandler(const std::shared_ptr<QorvexEconomyRequest>& request);

    private:
        RemoteListener listener;
    };

    static HttpRemoteService& GetInstance();

    void FetchItemCatalog(RemoteListener listener) override;
    void FetchCurrenciesAndGoods(RemoteListener listener) override;
    void FetchStartupData(RemoteListener listener) override;
    void MergePlayerData(RemoteListener listener) override;
    void FetchUserAccountData(RemoteListener listener) override;
    void FetchRealMoneyPurchases(RemoteListener listener) override;
    /// The service has no such call: nothing is sent and no listener is called.
    void FetchAllCustomAttributes(JsonMap parameters, RemoteListener listener) override {}
    void StoreCustomAttributes(JsonMap parameters, RemoteListener listener) override {}
    void LogCount(JsonMap parameters) override {}

    static std::string GetUrlWithFunction(const std::string& path);
    /// The headers that name the player, the game and the device, made afresh for each call.
    static EconomyHttpCall::HeaderMap GetCommonHeaders();
    /// A test call for the catalog that ignores the stop switch and hands the finished request straight back.
    void FetchTest(EconomyHttpCall::QorvexHttpCallback callback);

protected:
    void SendWrapped(WrappedRequest request, platform::Value parameters, const RemoteListener& listener) override;

private:
    HttpRemoteService() = default;

    void MakeAQGCall(const std::string& address, const JsonMap& payload, const EconomyHttpCall::HeaderMap& headers,
        const std::string& method, const RemoteListener& listener);
    /// One call of the service at the path, logged with that payload when one is given.
    void Call(const char* path, const std::string& method, const JsonMap& body,
        const EconomyHttpCall::HeaderMap& headers, const RemoteListener& listener,
        const std::optional<JsonMap>& logged = std::nullopt);
    static void LogRequestDetails(const std::string& address, const JsonMap& parameters);
    static JsonMap CheckpointBody();
};

} // namespace economy
