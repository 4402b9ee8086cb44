#pragma once

#include "economy/remote/AbstractRemoteService.h"
#include "economy/remote/QSRRequest.h"
#include "platform/base/DateTime.h"
#include "platform/base/OrderedMap.h"

#include <mutex>

namespace economy {

/// The transport the library uses: each operation is one call of a named method on the maker's gateway.
class VelkRemoteService : public AbstractRemoteService {
public:
    static constexpr const char* LOG_TAG = "VelkRemoteService";
    /// The two heavy fetches go out at most this many times within the interval, each method on its own.
    static constexpr int MaxCallsPerInterval = 3;
    static constexpr int MaxCallsIntervalInSeconds = 180;

    /// The gateway's methods.
    struct VelkMethod {
        static constexpr const char* LIST_ITEM_CATALOG = "VirtualGoods.getCatalog";
        static constexpr const char* LIST_CURRENCIES_AND_GOODS = "VirtualGoods.getCurrenciesAndGoods";
        static constexpr const char* PLAYERS_MAP = "VirtualGoods.updateUserMapping";
        static constexpr const char* VIRTUAL_TRANSACTION = "VirtualGoods.createTransaction";
        static constexpr const char* REVERT_TRANSACTIONS = "VirtualGoods.revertTransaction";
        static constexpr const char* STARTUP = "VirtualGoods.getStartupData";
        static constexpr const char* GET_CUSTOM_ATTRIBUTES = "VirtualGoods.getCustomAttributes";
        static constexpr const char* SET_CUSTOM_ATTRIBUTES = "VirtualGoods.setCustomAttributes";
        static constexpr const char* SET_PLAYER_COUNTERS = "VirtualGoods.setPlayerCounters";
        static constexpr const char* LIST_USER_ACCOUNT = "VirtualGoods.getUserState";
        static constexpr const char* PREPARE_INCENTIVE = "VirtualGoods.prepareIncentive";
        static constexpr const char* MERGE = "VirtualGoods.merge";
        static constexpr const char* EVENTS = "VirtualGoods.recordEvents";
        static constexpr const char* FINISH_TRANSACTION = "InAppPurchase.finish";
        static constexpr const char* FAIL_TRANSACTION = "InAppPurchase.recordFailure";
        static constexpr const char* CREATE_TRANSACTION = "InAppPurchase.handle";
        static constexpr const char* TRANSACTIONS_SCREEN = "InAppPurchase.screen";
        static constexpr const char* IN_APP_PURCHASES = "InAppPurchase.getTransactionHistory";
        static constexpr const char* LOG_MULTI_COUNT = "Track.logMultiCount";
    };

    /// The keys of the calls' parameters.
    struct VelkField {
        static constexpr const char* IAP_PURCHASE = "purchase";
        static constexpr const char* VIRTUAL_TRANSACTION = "transaction";
        static constexpr const char* VIRTUAL_TRANSACTIONS = "transactions";
        static constexpr const char* REVERT_TRANSACTION = "revertTransaction";
        static constexpr const char* CUSTOM_ATTRIBUTES = "customAttributes";
        static constexpr const char* PLAYER_COUNTERS = "playerCounters";
        static constexpr const char* VIRTUAL_PURCHASE = "purchase";
        static constexpr const char* ENVIRONMENT = "environment";
        static constexpr const char* DEVELOPER_MODE = "developerMode";
        static constexpr const char* CLIENT_TIME = "clientTime";
        static constexpr const char* INCENTIVE = "incentive";
        static constexpr const char* LAST_CATALOG_FETCH_DATE = "lastCatalogFetchDate";
        static constexpr const char* LAST_GOODS_FETCH_DATE = "lastGoodsFetchDate";
        static constexpr const char* ACKNOWLEDGED_PLAYER_MESSAGES = "acknowledgedPlayerMessages";
        static constexpr const char* TRACK_SNID = "trackSnid";
        static constexpr const char* TRACK_CLIENT_ID = "trackClientId";
        static constexpr const char* CHECKPOINT = "checkpoint";
        static constexpr const char* EVENTS = "events";
        static constexpr const char* DEVICE = "device";
        static constexpr const char* APP_ID = "appId";
        static constexpr const char* APP_VARIANT_ID = "appVariantId";
        static constexpr const char* APP_VERSION = "appVersion";
        static constexpr const char* ECONOMY_SDK_VERSION = "economySdkVersion";
        static constexpr const char* BRV_USER_ID = "brvUserId";
        static constexpr const char* BRV_SESSION_TOKEN = "brvSessionToken";
        static constexpr const char* USER_ID = "userId";
        static constexpr const char* SESSION_TOKEN = "sessionToken";
        static constexpr const char* PUSH_NOTIFICATION_TOKEN = "contactToken";
        static constexpr const char* SNID = "snid";
        static constexpr const char* REQUEST_ID = "requestId";
        static constexpr const char* OTHER_SNID = "otherSnid";
        static constexpr const char* OTHER_QID = "otherQid";
        static constexpr const char* OTHER_PLAYER_ID = "otherPlayerId";
        static constexpr const char* OTHER_TOKEN = "otherToken";
    };

    /// Turns a finished gateway call into the caller's listener call.
    class QSRListener : public IQSRCallback {
    public:
        explicit QSRListener(RemoteListener listener)
            : listener(std::move(listener))
        {
        }
        void Handle(int statusCode, QorvexEconomyHeaders& headers, const std::string& responseBody,
            const QSRRequest& request) override;

    private:
        RemoteListener listener;
    };

    static VelkRemoteService& GetInstance();

    void Initialize() override;
    void Start() override;

    void FetchItemCatalog(RemoteListener listener) override;
    void FetchCurrenciesAndGoods(RemoteListener listener) override;
    void FetchStartupData(RemoteListener listener) override;
    void MergePlayerData(RemoteListener listener) override;
    void FetchUserAccountData(RemoteListener listener) override;
    void FetchRealMoneyPurchases(RemoteListener listener) override;
    void FetchAllCustomAttributes(JsonMap parameters, RemoteListener listener) override;
    void StoreCustomAttributes(JsonMap parameters, RemoteListener listener) override;
    /// Folds the count into the pending batch, which goes out when it is full or old enough.
    void LogCount(JsonMap parameters) override;
    /// Lets go of the counts not yet sent and starts the batch's clock again at the next count, as a new process
    /// does: the engine's shutdown forgets them with the rest of the library.
    void ForgetPendingCounts();

    /// The client time goes with each call in developer mode with the current time, or once a time is set.
    static bool UseClientTime();
    /// Writes the parameters that nearly every call carries: device, app, player, settings and a request id.
    static void AddBasicRequestParameters(const JsonMap& parameters);

protected:
    void SendWrapped(WrappedRequest request, platform::Value parameters, const RemoteListener& listener) override;

private:
    VelkRemoteService();

    void CallVelk(std::string method, const JsonMap& parameters, const RemoteListener& listener);
    /// Records the call and tells whether it would be one too many for its method.
    bool HasReachedMaxCalls(const std::string& method);
    void ClearThrottle();
    static JsonMap CatalogLookup();

    std::mutex callThrottleLock;
    platform::OrderedMap<std::string, platform::List<platform::DateTime>> timestampsForPreviousCalls;
    Text currentIdentification;
    JsonMap logCountRequest = newJsonMap();
    /// When the last batch went, or the instance was made; none from a forgetting of the counts to the next count.
    std::optional<platform::DateTime> lastLogCountCall;
};

} // namespace economy
