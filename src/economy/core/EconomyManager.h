#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "platform/base/DateTime.h"
#include "platform/base/List.h"

#include <memory>
#include <string>

namespace economy {

class Catalog;
class EconomyListener;
class EconomyTransaction;
class Item;
class PlayerMessage;
class RecordEventListener;
class PeriodicEventSender;
class PeriodicTransactionSender;
class Price;
class RealMoneyPurchase;
class StartupListener;

/// The economy library's entry point, through which the host configures the library, starts it for a player and
/// reaches the account, the catalog and purchases.
class EconomyManager {
public:
    static constexpr const char* LOG_TAG = "ECONOMY_MANAGER";

    static EconomyManager& GetInstance()
    {
        static EconomyManager manager;
        return manager;
    }

    // TODO(feature): the library is not initialised or started yet; these answer as an inactive library would.
    bool HasInitialized() const { return false; }
    std::string GetQid() const { return {}; }
    Snid GetSnid() const { return Snid::None; }
    void Initialize(std::shared_ptr<EconomyListener> listener, const std::string& gameVersion, int gameId,
        int gameSkuId, PurchaseProcessingMode mode, const std::string& clientReceiptKey)
    {
    }
    /// Reports to the listener; until the library starts, it never does.
    void Startup(Snid snid, const std::string& qid, const std::string& token, const std::string& playerId,
        int64_t playerSyncInterval, int64_t fullSyncInterval, std::shared_ptr<StartupListener> listener)
    {
    }
    std::shared_ptr<Catalog> GetCatalog() const { return nullptr; }
    void Purchase(std::shared_ptr<Item> item, const JsonMap& additionalProperties) {}
    void FinishPurchase(std::shared_ptr<RealMoneyPurchase> purchase) {}
    std::string GetPriceInStoreLocale(const std::shared_ptr<Price>& price) const { return {}; }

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

    /// The account is synced and local storage holds it.
    bool HasStarted() const;
    /// Local storage holds an account.
    bool HasData() const;
    /// The player's data waits to be synced again, so the client's copy is not to be trusted.
    bool NeedToReSyncPlayerData() const { return needToReSyncPlayerData; }

    /// The host's listener; none until the library is initialised.
    std::shared_ptr<EconomyListener> PrimaryListener() const { return primaryListener; }

    /// The account was made on the device because the service could not be reached.
    bool DidOfflineAccountCreation() const { return didOfflineAccountCreation; }
    /// The service's clock, from the device's and the offset that local storage keeps.
    platform::DateTime GetServerTime() const;
    // TODO(feature): the start-up sequence is not built yet; a retry does nothing.
    void RetryStartup() {}
    // TODO(feature): the catalog is not fetched yet, so a new version changes nothing.
    void HandleCatalogVersion(const Text& version) {}

    /// Stops the library for this player: the periodic tasks stop, answers still to come are dropped, and account
    /// operations refuse until the next start-up.
    void Stop();
    /// Stops the library and forgets everything it holds, on the device and in memory.
    void ClearAllData();

    // Virtual transactions, in the player's current checkpoint and track.
    std::string PurchaseVirtual(const std::shared_ptr<Item>& item, const std::string& currencyCode, int32_t quantity);
    std::string RewardVirtual(const std::shared_ptr<Item>& item, int32_t quantity);
    std::string SpendVirtual(const std::shared_ptr<Item>& item, int32_t quantity);
    std::string ExchangeVirtual(const std::shared_ptr<Item>& item, int32_t quantity);
    std::string PurchaseVirtualGift(const std::shared_ptr<Item>& item, const std::string& currencyCode,
        int32_t quantity, Snid snid, const std::string& qid);
    bool CheckBalance(const std::shared_ptr<Item>& item, const std::string& currencyCode, int32_t quantity);
    bool CheckBalance(const std::shared_ptr<Item>& item, int32_t quantity);
    std::shared_ptr<EconomyTransaction> BeginTransaction(const std::string& reason);
    std::string BeginVirtualTransaction(const std::string& reason);
    bool BeginVirtualTransaction(const std::string& transactionId, const std::string& reason);
    std::shared_ptr<EconomyTransaction> BeginTransferTransaction(
        const std::string& reason, Snid receiverSnid, const std::string& receiverQid);
    std::string BeginTransferVirtualTransaction(
        const std::string& reason, Snid receiverSnid, const std::string& receiverQid);
    void GrantVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, int64_t amount);
    void ReduceVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, int64_t amount);
    void TransferVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, int64_t amount);
    void GrantGood(const std::string& transactionId, const std::string& goodCode, int64_t quantity);
    void GrantGoodForDuration(const std::string& transactionId, const std::string& goodCode, int64_t duration);
    void RemoveGood(const std::string& transactionId, const std::string& goodCode, int64_t quantity);
    void TransferGood(const std::string& transactionId, const std::string& goodCode, int32_t quantity);
    bool CheckBalance(const std::string& transactionId);
    void CommitTransaction(const std::string& transactionId);
    void IncurTransaction(const std::string& transactionId);
    void CommitIncurredTransactions();

    int64_t GetVirtualBalance(const std::string& currencyCode) const;
    int64_t GetQuantityInInventory(const std::string& goodCode) const;

    /// The stored player messages whose acknowledged flag equals the argument.
    platform::List<std::shared_ptr<PlayerMessage>> GetPlayerMessages(bool acknowledged) const;
    platform::List<std::shared_ptr<PlayerMessage>> GetAllPlayerMessages() const;
    /// The stored message with exactly that code, or none.
    std::shared_ptr<PlayerMessage> GetPlayerMessage(const std::string& code) const;
    /// Marks the message seen, on the device only; the service learns of it with the next account fetch.
    void AcknowledgePlayerMessage(const std::string& code);
    bool HasUnacknowledgedPlayerMessages() const;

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
    friend class EconomyManagerTestAccess;

    bool needToReSyncPlayerData = true;
    bool didOfflineAccountCreation = false;
    // TODO(feature): set by Initialize, once the library is initialised.
    std::shared_ptr<EconomyListener> primaryListener;
    // TODO(feature): made and registered when the library is initialised.
    std::shared_ptr<PeriodicTransactionSender> periodicTransactionSender;
    std::shared_ptr<PeriodicEventSender> periodicEventSender;
    /// The send intervals last handed to the tasks, so that a game config which returns to a default is applied too.
    int64_t transactionSenderIntervalInForce;
    int64_t eventSenderIntervalInForce;

    EconomyManager();

    /// The checkpoint of a new transaction: the next one while checkpoints are in use, else the negative one.
    int32_t nextCheckpoint();
};

} // namespace economy
