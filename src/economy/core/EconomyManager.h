#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "economy/transactions/TransactionEditing.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"
#include "sdk/json/Decimal.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace economy {

class Catalog;
class Cohort;
class ApplyCouponListener;
class Currency;
class CustomAttributesListener;
class EconomyListener;
class GenericRequestListener;
class Good;
class EconomyTransaction;
class Item;
class PlayerMessage;
class RecordEventListener;
class MobileEconomyListenerProxy;
class PeriodicCounterSender;
class PeriodicEventSender;
class PeriodicSync;
class PeriodicTransactionSave;
class PeriodicTransactionSender;
class RealMoneyPurchaseHistoryListener;
class Price;
class RealMoneyPurchase;
class ScreenPurchaseListener;
class StartupListener;
class TransactionProcessor;
} // namespace economy

namespace platform {
class SceneObject;
} // namespace platform

namespace economy {

/// The economy library's entry point, through which the host configures the library, starts it for a player and
/// reaches the account, the catalog and purchases.
class EconomyManager : public TransactionEditing {
public:
    static constexpr const char* LOG_TAG = "ECONOMY_MANAGER";
    /// The scene object that carries the library's components.
    static constexpr const char* OBJECT_NAME = "EconomyManager";

    static EconomyManager& GetInstance()
    {
        static EconomyManager manager;
        return manager;
    }

    bool HasInitialized() const { return initialized; }
    /// Sets the library up for this game: the host's listener, the store, and the key of every integrity check.
    /// Only the first call counts; the later ones change nothing.
    void Initialize(std::shared_ptr<EconomyListener> listener, const std::string& gameVersion, int gameId,
        int gameSkuId, PurchaseProcessingMode purchaseProcessingMode, const std::string& clientReceiptKey);
    void Initialize(std::shared_ptr<EconomyListener> listener, const std::string& gameVersion, int gameId,
        int gameSkuId, int clientId, const Text& facebookAppId, PurchaseProcessingMode purchaseProcessingMode,
        const std::string& clientReceiptKey);

    // The start-up for one player. The intervals of the periodic syncs are in milliseconds.
    void Startup(Snid snid, const std::string& qid, const std::string& token, const std::string& playerId,
        int64_t playerSyncInterval, int64_t fullSyncInterval, std::shared_ptr<StartupListener> listener);
    void Startup(Snid snid, const std::string& snuid, const std::string& token, const std::string& qid,
        const std::string& playerId, int64_t playerSyncInterval, int64_t fullSyncInterval,
        std::shared_ptr<StartupListener> listener);
    void Startup(Snid snid, const std::string& snuid, const std::string& token, const std::string& qid,
        const std::string& playerId, int64_t playerSyncInterval, int64_t fullSyncInterval, int32_t lastSyncedCheckpoint,
        std::shared_ptr<StartupListener> listener);
    void Startup(Snid snid, const std::string& snuid, const std::string& token, const std::string& qid,
        const std::string& playerId, const Text& locale, int64_t playerSyncInterval, int64_t fullSyncInterval,
        std::shared_ptr<StartupListener> listener);
    void Startup(Snid snid, const std::string& snuid, const std::string& token, const std::string& qid,
        const std::string& playerId, const Text& locale, int64_t playerSyncInterval, int64_t fullSyncInterval,
        int32_t lastSyncedCheckpoint, std::shared_ptr<StartupListener> listener);
    /// Merges the other account into the player's, and loads the answer as start-up data.
    void Merge(Snid otherSnid, const std::string& otherQid, const std::string& otherPlayerId,
        const std::string& otherToken, std::shared_ptr<StartupListener> listener);
    /// Asks the service again for an account that was made offline.
    void RetryStartup();
    /// Asks for all of the start-up data; the listener hears once they are stored.
    void FetchStartupData(std::shared_ptr<GenericRequestListener> listener);
    void MergePlayerData(std::shared_ptr<GenericRequestListener> listener);
    /// Asks for the player's account record; the listener hears once it is stored.
    void FetchPlayerDetails(std::shared_ptr<GenericRequestListener> listener);

    // The steps of the start-up; the host does not call them.
    void CheckLocalStorageData(bool localStorageStartupSucceded, std::shared_ptr<StartupListener> listener);
    void HandleStartupData(JsonMap data, std::shared_ptr<GenericRequestListener> listener);
    void HandleStartupDataError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<GenericRequestListener> listener);
    void HandleEconomyStartupFinished(
        bool cacheAvailable, bool forceFetch, bool retryStartup, std::shared_ptr<StartupListener> listener);
    void HandleEconomyStartupError(bool cacheAvailable, bool forceFetch, bool retryStartup, EconomyErrorCode errorCode,
        const std::string& message, std::shared_ptr<StartupListener> listener);
    /// A merge that failed leaves the stored account as it was, and tells its listener.
    void mergeFailed(EconomyErrorCode errorCode, const std::string& message, std::shared_ptr<StartupListener> listener);
    void HandlePlayerDetailsData(JsonMap data, std::shared_ptr<GenericRequestListener> listener);
    void HandlePlayerDetailsError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<GenericRequestListener> listener);
    /// The account can be served: the transaction manager, the store front and the periodic tasks start.
    void AccountSynced(bool offlineAccountCreation);
    /// Makes the account on the device, from the host's currencies and first grants and the offline catalog.
    void DoOfflineStartup();

    /// The remote service sends again and the answers reach the facade's handlers, each subscribed once however
    /// often this runs; or it stops, the handlers leave, and answers still to come are dropped.
    void ActivateListeners();
    void DeactivateListeners();

    // Identity, from the configuration and its player.
    int GetGameId() const;
    int GetGameSkuId() const;
    Text GetApplicationVersion() const;
    std::string GetClientReceiptKey() const;
    Snid GetSnid() const;
    Text GetSnuid() const;
    Text GetQid() const;
    Text GetPlayerId() const;
    Text GetToken() const;
    int32_t GetLastSyncedCheckpoint() const;
    int32_t GetCurrentCheckpoint() const;

    // Real-money purchases.
    /// The cultures that prices of currencies other than the device region's own are written in.
    static const platform::OrderedMap<std::string, std::string> CURRENCY_TO_LOCALE_MAP;
    /// Screens the item's purchase, unless the platform or developer mode skips that, and starts its payment.
    void Purchase(std::shared_ptr<Item> item, const JsonMap& additionalProperties);
    /// The same with extra currency granted along, signed into the purchase's additional properties.
    void Purchase(std::shared_ptr<Item> item, const JsonMap& additionalProperties,
        const platform::OrderedMap<std::string, int64_t>& additionalCurrencyGrant);
    void ScreenPurchase(const std::shared_ptr<Item>& item, std::shared_ptr<ScreenPurchaseListener> listener);
    /// The game has granted the purchase. A purchase already finished is not finished again.
    void FinishPurchase(std::shared_ptr<RealMoneyPurchase> purchase);
    void FinishPurchase(const std::string& transactionId);
    /// What the periodic sender does with the purchase records that it finds unfinished.
    void HandlePendingPurchase(std::shared_ptr<RealMoneyPurchase> purchase, const Text& requestId);
    void HandleFinishedPurchase(std::shared_ptr<RealMoneyPurchase> purchase);
    void HandleFailedPurchase(std::shared_ptr<RealMoneyPurchase> purchase);
    /// Waits for the service to list a purchase that the store completed and the service has not granted yet, then
    /// offers it to the host.
    void HandleNonGrantedPurchase(std::shared_ptr<RealMoneyPurchase> purchase, const std::string& requestId);
    /// The processor that waits for the service to grant a purchase, on the facade's object.
    platform::Ref<TransactionProcessor> GetTransactionProcessor();
    void RestoreNonConsumablePurchases();
    bool PlayerCanMakePayments();
    /// Asks the service for the player's real-money purchases.
    void FetchRealMoneyPurchaseHistory(std::shared_ptr<RealMoneyPurchaseHistoryListener> listener);
    void HandleScreenPurchaseData(JsonMap data, std::shared_ptr<ScreenPurchaseListener> listener);
    void HandleScreenPurchaseError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<ScreenPurchaseListener> listener);
    void HandleRealMoneyPurchaseData(JsonMap data, std::shared_ptr<RealMoneyPurchaseHistoryListener> listener);
    void HandleRealMoneyPurchaseError(JsonMap data, int32_t errorCode, const std::string& message,
        std::shared_ptr<RealMoneyPurchaseHistoryListener> listener);
    /// The body of a screen request.
    static JsonMap GetTransactionData(const std::string& sku, const Text& variantCode,
        const std::shared_ptr<Price>& unitPrice, const std::shared_ptr<Price>& localizedUnitPrice);
    /// A price for display: the store's own text when it gave one.
    std::string GetPriceInStoreLocale(const std::shared_ptr<Price>& price) const;
    std::string GetPriceInStoreLocale(const sdk::Decimal& price, const std::string& currencyCode) const;
    /// The amount in the currency format of a culture such as "en-US".
    static std::string FormatPrice(const std::string& culture, const sdk::Decimal& price);
    /// False only when every good that the item grants is durable and the player holds it already.
    bool ShouldOfferForPurchase(const std::shared_ptr<Item>& item) const;

    void EnableLogging();
    void DisableLogging();
    void SetDeveloperMode(bool developerMode);
    void SetClientTime(platform::DateTime time);
    void UseCurrentTime(bool useCurrentTime);
    /// Stores the environment, points the transports where it implies, and prepares the remote service again.
    void SetTestEnvironment(TestEnvironment testEnvironment);
    /// There is no way back: goods stay off for the process.
    void DisableGoodsSystem();
    bool IsGoodsSystemDisabled() const;
    void setPushNotificationToken(const std::string& token);
    /// Whether the library's scene objects made from now on carry the tag "Persistent".
    void SetPersistSceneObject(bool persistSceneObjects);
    void SetTrackSnid(Snid snid);
    void SetTrackClientId(int clientId);
    /// Lets a start-up that cannot reach the service make the account on the device, with these currencies, in
    /// order, and these first balances and goods; early, it is made before the service is asked at all.
    void AllowOfflineAccountCreation(const platform::List<std::string>& currencyCodes,
        const platform::OrderedMap<std::string, int64_t>& initialCurrencyGrants,
        const platform::OrderedMap<std::string, int64_t>& initialGoodGrants, bool loadOfflineEarly = false);
    void DisallowOfflineAccountCreation();

    /// The account is synced and local storage holds it.
    bool HasStarted() const;
    /// Local storage holds an account.
    bool HasData() const;
    /// The player's data waits to be synced again, so the client's copy is not to be trusted.
    bool NeedToReSyncPlayerData() const { return needToReSyncPlayerData; }

    /// The host's listener behind the proxy that calls it a frame later; none until the library is initialised.
    /// Never keep it.
    EconomyListener* PrimaryListener() const;
    EconomyListener* GetPrimaryListener() const { return PrimaryListener(); }
    /// Marks the account as changed elsewhere: account operations refuse until the next start-up syncs it.
    void NeedToResyncPlayerData();

    /// The account was made on the device because the service could not be reached.
    bool DidOfflineAccountCreation() const { return didOfflineAccountCreation; }
    /// The service's clock, from the device's and the offset that local storage keeps.
    platform::DateTime GetServerTime() const;
    /// Remembers the service's catalog version, and fetches the catalog again when it changed.
    void HandleCatalogVersion(const Text& version);

    /// What local storage holds of the catalog, the currencies and the goods.
    std::shared_ptr<Catalog> GetCatalog() const;
    platform::List<std::shared_ptr<Currency>> GetCurrencies() const;
    std::shared_ptr<Currency> GetCurrency(const std::string& currencyCode) const;
    platform::List<std::shared_ptr<Good>> GetGoods() const;
    /// The goods of exactly that type; none for no type.
    platform::List<std::shared_ptr<Good>> GetGoods(const Text& type) const;
    std::shared_ptr<Good> GetGoodByCode(const std::string& code) const;
    /// Asks the service for the catalog, or the currencies and goods; the listener hears the outcome.
    void FetchCatalog(std::shared_ptr<GenericRequestListener> listener);
    void FetchCurrenciesAndGoods(std::shared_ptr<GenericRequestListener> listener);
    void HandleCatalogData(JsonMap data, std::shared_ptr<GenericRequestListener> listener);
    void HandleCatalogError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<GenericRequestListener> listener);
    void HandleCurrenciesAndGoodsData(JsonMap data, std::shared_ptr<GenericRequestListener> listener);
    void HandleCurrenciesAndGoodsError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<GenericRequestListener> listener);

    /// Stops the library for this player: the periodic tasks stop, answers still to come are dropped, and account
    /// operations refuse until the next start-up.
    void Stop();
    /// Stops the library and forgets everything it holds, on the device and in memory.
    void ClearAllData();
    /// Stops the library and lets go of its parts; a later Initialize sets it up again.
    void Close();
    /// Forgets everything, then closes.
    void TearDown();
    /// What a new process would start with; the engine's objects went with it.
    static void forgetAll();

    /// The object "EconomyManager" that carries the library's components, or the one of that name; found, or made
    /// to last across scene loads.
    platform::Ref<platform::SceneObject> GetSceneObject();
    platform::Ref<platform::SceneObject> GetSceneObject(const std::string& name);

    /// Raised when the account becomes synced, and when the host says that it must be synced again.
    /// The handlers of the two account events: notifications without arguments or result.
    using AccountSyncedHandler = platform::Event<>::Listener;
    using AccountSyncNeededHandler = platform::Event<>::Listener;
    platform::Event<> OnAccountSynced;
    platform::Event<> OnAccountSyncNeeded;

    // Virtual transactions, in the player's current checkpoint and track.
    std::string PurchaseVirtual(const std::shared_ptr<Item>& item, const std::string& currencyCode, int32_t quantity);
    std::string RewardVirtual(const std::shared_ptr<Item>& item, int32_t quantity);
    std::string SpendVirtual(const std::shared_ptr<Item>& item, int32_t quantity);
    std::string ExchangeVirtual(const std::shared_ptr<Item>& item, int32_t quantity);
    std::string PurchaseVirtualGift(const std::shared_ptr<Item>& item, const std::string& currencyCode,
        int32_t quantity, Snid snid, const std::string& qid);
    bool CheckBalance(const std::shared_ptr<Item>& item, const std::string& currencyCode, int32_t quantity);
    bool CheckBalance(const std::shared_ptr<Item>& item, int32_t quantity);
    using TransactionEditing::CheckBalance;
    std::shared_ptr<EconomyTransaction> BeginTransaction(const std::string& reason);
    std::string BeginVirtualTransaction(const std::string& reason);
    bool BeginVirtualTransaction(const std::string& transactionId, const std::string& reason);
    std::shared_ptr<EconomyTransaction> BeginTransferTransaction(
        const std::string& reason, Snid receiverSnid, const std::string& receiverQid);
    std::string BeginTransferVirtualTransaction(
        const std::string& reason, Snid receiverSnid, const std::string& receiverQid);
    void CommitIncurredTransactions();
    /// Drops everything local and starts again from the service's account at that checkpoint, for when another
    /// device holds a newer state.
    void DiscardLocalTransactions(int32_t checkpoint, std::shared_ptr<StartupListener> listener);
    /// Asks the service to revert what it booked after the last synced checkpoint; the incurred transactions wait
    /// for the host to commit them.
    void DiscardServerTransactionsAndCommitIncurred(std::shared_ptr<GenericRequestListener> listener);

    int64_t GetVirtualBalance(const std::string& currencyCode) const;
    int64_t GetQuantityInInventory(const std::string& goodCode) const;
    // Copies of the player's holdings, by code, which the caller may keep.
    platform::OrderedMap<std::string, int64_t> GetVirtualBalances() const;
    platform::OrderedMap<std::string, int64_t> GetFullInventory() const;
    /// The minimum date for a good without an expiry.
    platform::DateTime GetInventoryExpiry(const std::string& goodCode) const;
    platform::OrderedMap<std::string, platform::DateTime> GetInventoryExpiries() const;
    platform::List<std::shared_ptr<Cohort>> GetCohorts() const;
    /// Replaces the player's balances and goods by these in one set transaction: a known currency missing from
    /// `balances` is set to 0, a code that is no known currency is ignored. The goods held are given by quantity and
    /// the durable goods by their duration in seconds; either map may be absent. A migration is recorded as such.
    void SetBalancesAndInventory(const platform::OrderedMap<std::string, int64_t>& balances,
        const std::optional<platform::OrderedMap<std::string, int64_t>>& consumableInventory,
        const std::optional<platform::OrderedMap<std::string, int64_t>>& durableInventory, bool migration);

    /// The stored player messages whose acknowledged flag equals the argument.
    platform::List<std::shared_ptr<PlayerMessage>> GetPlayerMessages(bool acknowledged) const;
    platform::List<std::shared_ptr<PlayerMessage>> GetAllPlayerMessages() const;
    /// The stored message with exactly that code, or none.
    std::shared_ptr<PlayerMessage> GetPlayerMessage(const std::string& code) const;
    /// Marks the message seen, on the device only; the service learns of it with the next account fetch.
    void AcknowledgePlayerMessage(const std::string& code);
    bool HasUnacknowledgedPlayerMessages() const;

    /// Incentives tied to a catalog item: prepared on the service, then applied to the account.
    void PrepareIncentive(
        const std::shared_ptr<Item>& item, JsonMap xData, std::shared_ptr<GenericRequestListener> listener);
    void ApplyIncentive(
        const std::shared_ptr<Item>& item, JsonMap xData, std::shared_ptr<GenericRequestListener> listener);
    static JsonMap GetIncentiveData(const std::string& sku, const Text& variantCode, const JsonMap& xData);
    /// Redeems a coupon code as a virtual transaction that the service fills.
    void ApplyCoupon(const std::string& couponCode, std::shared_ptr<ApplyCouponListener> listener);
    /// The player's custom attributes, kept by the service in named blobs.
    void FetchAllCustomAttributes(std::shared_ptr<CustomAttributesListener> listener);
    void FetchCustomAttributes(const Text& blobKey, std::shared_ptr<CustomAttributesListener> listener);
    void StoreCustomAttributes(const Text& blobKey, const platform::OrderedMap<std::string, std::string>& attributes,
        std::shared_ptr<CustomAttributesListener> listener);
    void StoreCustomAttribute(const Text& blobKey, const Text& attributeKey, const std::string& attributeValue,
        std::shared_ptr<CustomAttributesListener> listener);

    void HandlePrepareIncentiveData(JsonMap data, std::shared_ptr<GenericRequestListener> listener);
    void HandlePrepareIncentiveError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<GenericRequestListener> listener);
    void HandleApplyIncentiveData(JsonMap data, std::shared_ptr<GenericRequestListener> listener);
    void HandleApplyIncentiveError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<GenericRequestListener> listener);
    void HandleApplyCouponData(JsonMap data, std::shared_ptr<ApplyCouponListener> listener);
    void HandleApplyCouponError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<ApplyCouponListener> listener);
    void HandleCustomAttributesData(JsonMap data, std::shared_ptr<CustomAttributesListener> listener);
    void HandleCustomAttributesError(JsonMap data, int32_t errorCode, const std::string& message,
        std::shared_ptr<CustomAttributesListener> listener);

    /// The answers to a request that recorded tracking events.
    void HandleRecordEventsData(JsonMap data, std::shared_ptr<RecordEventListener> listener);
    void HandleOnEconomyCallabckError(
        JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<RecordEventListener> listener);
    /// Throws while the account waits to be synced.
    void CheckStartupHasFinished() const;
    /// Hands the game config's limits and intervals to the running parts of the library.
    void OverrideDefaultRuntimeValues();

    /// The app went to the background, or came back: the periodic tasks wait, and then go on where they were.
    void OnAppBackground();
    void OnAppForeground();

    /// Adds to one of the game's daily counters, for today or for the given day.
    void IncrementCounter(const std::string& counterType, int32_t val);
    void IncrementCounter(const std::string& counterType, int32_t val, platform::DateTime date);

    /// The addresses that the test environments point the transports at.
    static inline std::string stagingGatewayBase = "https://gateway-staging.qorvex.test";
    static inline std::string stagingRestBase = "https://economy-staging.qorvex.test/v2/";
    static inline std::string developmentRestBase = "http://10.0.2.2:8080/v2/";

private:
    std::shared_ptr<EconomyTransaction> ongoingTransaction(const std::string& transactionId) override;
    friend class EconomyManagerTestAccess;

    bool initialized = false;
    bool needToReSyncPlayerData = true;
    bool didOfflineAccountCreation = false;
    /// A start-up or a retry of one is under way; guarded by its lock.
    bool fetchingStartupData = false;
    std::mutex fetchingStartupDataLock;
    Text lastSeenCatalogVersion = std::string();
    bool persistSceneObjects = true;
    bool allowsOfflineAccountCreation = false;
    platform::List<std::string> currencyCodes;
    platform::OrderedMap<std::string, int64_t> initialCurrencyGrants;
    platform::OrderedMap<std::string, int64_t> initialGoodGrants;
    bool loadOfflineEarly = false;
    platform::Held<MobileEconomyListenerProxy> primaryProxy;
    /// A listener that hears the library at once, in the proxy's place.
    std::shared_ptr<EconomyListener> primaryListener;
    platform::Held<PeriodicCounterSender> periodicCounterSender;
    platform::Held<PeriodicEventSender> periodicEventSender;
    platform::Held<PeriodicSync> periodicSync;
    platform::Held<PeriodicTransactionSave> periodicTransactionSave;
    platform::Held<PeriodicTransactionSender> periodicTransactionSender;
    /// The send intervals last handed to the tasks, so that a game config which returns to a default is applied too.
    int64_t transactionSenderIntervalInForce;
    int64_t eventSenderIntervalInForce;

    class RevertTransactionsRemoteRequestListener;

    /// Adds the facade's handlers to the reply events of every request kind, or takes them away.
    void subscribeReplyHandlers(bool subscribe);

    EconomyManager();
    /// Gets or adds the component on the library's object.
    void appPauseListener();

    /// The checkpoint of a new transaction: the next one while checkpoints are in use, else the negative one.
    int32_t nextCheckpoint();
    void RunStartup(int64_t playerSyncInterval, int64_t fullSyncInterval, std::shared_ptr<StartupListener> listener);
    void RunMerge(std::shared_ptr<StartupListener> listener);
    /// Takes the start-up-in-progress flag; false when a start-up already holds it.
    bool takeStartupFlag();
    void clearStartupFlag();
    /// The account can be served: the start-up ends, and its listener hears so.
    void startupSucceeded(bool offlineAccountCreation, const std::shared_ptr<StartupListener>& listener);
    /// Sends a start-up data or merge request whose answer goes through the start-up handlers.
    void fetchForStartup(
        std::shared_ptr<StartupListener> listener, bool cacheAvailable, bool forceFetch, bool retryStartup, bool merge);
    static Text catalogVersionOf(const JsonMap& data);
    /// The real-money purchases whose first finish was held back, when the game config asks for that.
    std::set<std::string> duplicateSeenTransactions;

    /// Stores the service's player data with the local transactions on top, unless its signatures fail.
    bool storeSignedPlayerData(const JsonMap& data);
};

} // namespace economy
