/*
 * Declares the storage that LocalStorageFactory hands out, built on eight pairs of stores, where a
 * pair keeps one kind of data in a file store and an in-memory store. The public methods implement
 * the LocalStorage interface and add a few for the catalog, goods and game config that only
 * callers naming this class can reach. The store pointers are null until something assigns them,
 * so the order of calls matters: Startup comes before work on the stored data. The two member
 * templates have no body here, so code that calls them needs their definitions in the same source
 * file or an explicit instantiation elsewhere.
 */
#pragma once

#include "economy/storage/LocalStorage.h"

#include <memory>

namespace economy {

// Names are enough here because the class only holds shared_ptr to these types, and a shared_ptr
// may be copied and destroyed while its type is incomplete. A source file that makes a store or
// calls into one needs the full header of that store.
class CatalogFileDao;
class CatalogInMemoryDao;
class ConfigurationDataFileDao;
class ConfigurationDataInMemoryDao;
class CountersFileDao;
class CountersInMemoryDao;
class GoodsFileDao;
class GoodsInMemoryDao;
class PlayerMessageFileDao;
class PlayerMessageInMemoryDao;
class TrackingEventFileDao;
class TrackingEventInMemoryDao;
class TransactionHistoryFileDao;
class TransactionHistoryInMemoryDao;
class UserAccountFileDao;
class UserAccountInMemoryDao;

/// The storage of the device: checksummed records in the stored settings behind stores kept in memory.
class DefaultLocalStorage : public LocalStorage {
public:
    static constexpr const char* LOG_TAG = "LOCAL_STORAGE";

    // Answers the concrete class rather than the interface, which is how a caller gets at methods
    // the interface lacks, such as AddCatalog. LocalStorageFactory returns this same object as a
    // LocalStorage.
    static DefaultLocalStorage& GetInstance();

    // From here down to UpdateGoods the methods carry override, so a signature changed in only one
    // of the two headers fails to compile instead of quietly adding a second, unrelated method.
    void Initialize() override;
    void OnDispose() override;
    void WipeAll() override;
    void WipeTransactionHistory() override;
    bool HasData() override;
    bool Startup(const std::string& loginIdentification) override;
    int32_t GetNumberOfCurrencies() override;
    CurrencyList GetCurrencies() override;
    platform::List<std::string> GetCurrencyCodes() override;
    std::shared_ptr<Currency> GetCurrency(const std::string& currencyCode) override;
    // A literal 0 picks this overload and not the one by code: the integer matches exactly, while
    // a std::string would need a conversion.
    std::shared_ptr<Currency> GetCurrency(int32_t ordinal) override;
    Text GetCurrencyCode(int32_t ordinal) override;
    int32_t GetCurrencyOrdinal(const std::string& currencyCode) override;
    bool SetCurrencies(const CurrencyList& currencies) override;
    std::shared_ptr<Good> GetGood(const std::string& goodCode) override;
    GoodList GetGoods() override;
    bool SetCohorts(const CohortList& cohorts) override;
    CohortList GetCohorts() override;
    AmountsByCode GetBalances() override;
    AmountsByCode GetInventory() override;
    ExpiriesByCode GetInventoryExpiries() override;
    bool SetInventory(const AmountsByCode& inventory) override;
    bool SetBalances(const AmountsByCode& balances) override;
    // Quantities and expiry times travel in separate maps, so changing both takes two calls, and
    // each call gives its own answer. A caller that needs both in step has to look at both
    // results.
    bool SetInventoryExpiries(const ExpiriesByCode& inventoryExpiries) override;
    int64_t GetBalanceAmount(const std::string& currencyCode) override;
    int64_t GetInventoryQuantity(const std::string& goodCode) override;
    platform::DateTime GetInventoryExpiry(const std::string& goodCode) override;
    bool SetPlayerMessages(const PlayerMessageList& playerMessages) override;
    PlayerMessageList GetAllPlayerMessages() override;
    PlayerMessageList GetPlayerMessages(bool acknowledged) override;
    bool HasUnacknowledgedPlayerMessages() override;
    std::shared_ptr<PlayerMessage> GetPlayerMessage(const std::string& messageCode) override;
    bool AcknowledgePlayerMessage(const std::string& messageCode) override;
    std::shared_ptr<Catalog> GetCatalog() override;
    void UpdateItemsFromPaymentProvider(const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions,
        const PricesBySku& localizedPrices) override;
    void UpdateItemsFromPaymentProvider(const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions,
        const TextsBySku& localizedPrices) override;
    bool AddItemPurchaseToQueue(const std::string& requestId, const std::string& jsonText) override;
    bool DeleteItemPurchaseFromQueue(const std::string& requestId) override;
    bool SetItemPurchasePendingApprovalInQueue(const std::string& requestId) override;
    Text GetPurchaseVariantCode(const std::string& requestId) override;
    Text GetTrackingId(const std::string& requestId) override;
    bool GetPurchasePendingApproval(const std::string& requestId) override;
    JsonMap GetPurchaseAdditionalProperties(const std::string& requestId) override;
    std::shared_ptr<TransactionRecord> GetTransactionRecord(const std::string& transactionIdentifier) override;
    void SaveTransactionsToDisk() override;
    int32_t GetHighestIncurredCheckpoint() override;
    TransactionRecordList GetPendingOrProcessedVirtualTransactions() override;
    TransactionRecordList GetPendingOrIncurredVirtualTransactions() override;
    TransactionRecordList GetPendingVirtualTransactions() override;
    TransactionRecordList GetIncurredVirtualTransactions() override;
    TransactionRecordList GetPendingRealTransactions() override;
    TransactionRecordList GetProcessedRealTransactions() override;
    TransactionRecordList GetFinishedRealTransactions() override;
    TransactionRecordList GetFailedRealTransactions() override;
    bool AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>& record, bool isSet) override;
    bool AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record, bool isSet) override;
    bool DeleteRealTransactionRecord(const std::string& transactionIdentifier) override;
    bool UpdateRealTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) override;
    bool UpdateVirtualTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) override;
    bool UpdateRealTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const std::string& digest, TransactionStatus status) override;
    bool UpdateVirtualTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const std::string& digest, TransactionStatus status) override;
    bool UpdateTransactionTrack(const std::string& transactionIdentifier, int32_t track) override;
    bool DeleteTransactionRecord(const std::string& transactionIdentifier) override;
    bool AddAdjustmentToTransaction(
        const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment) override;
    void SetCatalogTimestamp(platform::DateTime timestamp) override;
    platform::DateTime GetCatalogTimestamp() override;
    void SetGoodsTimestamp(platform::DateTime timestamp) override;
    platform::DateTime GetGoodsTimestamp() override;
    std::string GetLoginIdentification() override;
    void SetLoginIdentification(const std::string& loginIdentification) override;
    int32_t GetTrack() override;
    bool SetTrack(int32_t track) override;
    void UpdateIncurredTransactionsTrack(int32_t track, int32_t checkpoint) override;
    void UpdateIncurredTransactionsStatus(const platform::List<std::string>& transactionIds) override;
    void SyncServerTime(platform::DateTime serverTime) override;
    platform::TimeSpan GetServerTimeOffset() override;
    bool SetServerTimeOffset(platform::TimeSpan offset) override;
    void AddCounter(const Counter& counter) override;
    bool ActiveCountersExist() override;
    std::shared_ptr<CountersCollection> PrepareCountersForSync() override;
    bool IsCountersCollectionEmpty() override;
    // The caller gets a share in the ownership, so a collection it holds on to stays alive even
    // after WipeCountersCollection has been called.
    std::shared_ptr<CountersCollection> GetCountersCollection() override;
    void WipeCountersCollection() override;
    void PersistCountersCollection() override;
    bool StorePlayerData(const std::shared_ptr<EconomyPlayerData>& playerData, bool ignoreConfigs) override;
    EconomyGameConfigData GetGameConfig() override;
    bool SetGameConfig(const EconomyGameConfigData& gameConfigData) override;
    Text GetEconomySDKVersion() override;
    TrackingEventList GetAllEvents() override;
    void DeleteAllEvents() override;
    TrackingEventList GetEventsByNumber(int32_t numberToGet) override;
    void DeleteEventsFromQueue(const TrackingEventList& events) override;
    void UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& trackingEvent) override;
    void AddEventToQueue(const std::shared_ptr<TrackingEvent>& trackingEvent) override;
    bool IsTransactionIdDistinct(const std::string& transactionIdentifier) override;
    bool InsertDistinctTransactionId(const std::string& transactionIdentifier) override;
    void LoadOfflineCatalog() override;
    bool UpdateCatalog(const std::shared_ptr<Catalog>& catalog, bool forceUpdateCatalog,
        platform::DateTime lastCatalogTimestamp) override;
    // Goods have a force flag and timestamp of their own, separate from those of UpdateCatalog, so
    // a caller can refresh one without passing anything about the other.
    bool UpdateGoods(const GoodList& goods, bool forceUpdateGoods, platform::DateTime lastGoodsTimestamp) override;

    /// Merges the catalog into the one held: its groups and overrides, and the held items updated by its own.
    virtual bool AddCatalog(const std::shared_ptr<Catalog>& catalog);
    // Takes the catalog alone, without the force flag and timestamp of UpdateCatalog, so the
    // caller has no argument here with which to say how recent the catalog is.
    virtual bool SetCatalog(const std::shared_ptr<Catalog>& catalog);
    // Virtual but not an override, like AddCatalog, SetCatalog and SetGoods: a subclass can
    // replace it, but a caller that holds only a LocalStorage cannot reach it.
    virtual bool AddGoods(const GoodList& goods);
    virtual bool SetGoods(const GoodList& goods);

    /// The stored game config while its signature holds, else the packaged one; read anew on every call.
    EconomyGameConfigData GetLocalGameConfig();
    // Not virtual, and neither is GetLocalGameConfig, so a subclass that keeps the config
    // elsewhere has to override GetGameConfig and SetGameConfig instead.
    bool SetLocalGameConfig(const EconomyGameConfigData& gameConfigData);

protected:
    // Protected, so outside code cannot make a second storage of its own, while a subclass can
    // still be built. Construction makes no stores: the object begins with `started` false and all
    // store pointers null.
    DefaultLocalStorage() = default;

    /// The three updates of the store's texts on the catalog held in memory.
    template <typename Prices>
    void updateItemsInMemory(
        const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions, const Prices& localizedPrices);
    /// The records whose kind and status the test accepts, in the order held.
    template <typename Test>
    TransactionRecordList heldTransactions(Test test);
    // Static, as is goodsDisabled, so the answer has no `started` flag or stores of an object to
    // go by. keepsEvents is an ordinary member because it also depends on whether the stores
    // exist.
    static bool eventsAreSent();
    static bool goodsDisabled();
    /// Events are kept once the stores exist, unless they are not sent at all.
    bool keepsEvents();

    // The initialiser is needed because the constructor is defaulted: without it, an object that
    // is not a static could begin with an indeterminate flag.
    bool started = false;
    // The stores come in pairs, one for the file and one for memory, so a new kind of data needs
    // two pointers here. They must be assigned before any method uses them, since a default
    // shared_ptr is null.
    std::shared_ptr<ConfigurationDataFileDao> configurationDataFileDao;
    std::shared_ptr<ConfigurationDataInMemoryDao> configurationDataInMemoryDao;
    std::shared_ptr<GoodsFileDao> goodsFileDao;
    std::shared_ptr<GoodsInMemoryDao> goodsInMemoryDao;
    std::shared_ptr<PlayerMessageFileDao> playerMessageFileDao;
    std::shared_ptr<PlayerMessageInMemoryDao> playerMessageInMemoryDao;
    std::shared_ptr<UserAccountFileDao> userAccountFileDao;
    std::shared_ptr<UserAccountInMemoryDao> userAccountInMemoryDao;
    std::shared_ptr<CatalogFileDao> catalogFileDao;
    std::shared_ptr<CatalogInMemoryDao> catalogInMemoryDao;
    std::shared_ptr<TransactionHistoryFileDao> transactionHistoryFileDao;
    std::shared_ptr<TransactionHistoryInMemoryDao> transactionHistoryInMemoryDao;
    // For counters and events the in-memory store is declared before the file store, the reverse
    // of the six pairs above. Members are destroyed from last to first, so this object lets go of
    // the file store first for these two kinds and of the in-memory store first for the others.
    // Keep that in mind before reordering the members.
    std::shared_ptr<CountersInMemoryDao> countersInMemoryDao;
    std::shared_ptr<CountersFileDao> countersFileDao;
    std::shared_ptr<TrackingEventInMemoryDao> trackingEventsInMemoryDao;
    std::shared_ptr<TrackingEventFileDao> trackingEventsFileDao;

private:
    // This step and loadIntoMemory take a login text as Startup does. Both are private and not
    // virtual, so a subclass can neither call nor replace them and has to override Startup as a
    // whole.
    void decideWhoseDataItIs(const std::string& loginIdentification);
    void loadIntoMemory(const std::string& loginIdentification);

    // Private, unlike the stores, so a subclass gets at the version through GetEconomySDKVersion.
    Text economySDKVersion;
};

} // namespace economy
