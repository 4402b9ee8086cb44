/*
 * Defines the abstract interface through which the library reaches its stored data, and the
 * factory that hands out the object behind it. Callers see pure virtual methods only, so the class
 * that does the storing can change without touching them. Queued purchases are found by request
 * id, transactions by transaction identifier, and currencies, goods and messages by code. Records
 * pass as shared_ptr, so caller and storage can own one together, while amounts, times and
 * statuses pass as plain values.
 */
#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyGameConfigData.h"
#include "economy/core/Json.h"
#include "economy/model/EconomyPlayerData.h"
#include "economy/model/RecordKinds.h"
#include "platform/base/DateTime.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>

namespace economy {

// Declared by name only, since the interface merely passes pointers and references to these types.
// Including their headers would make the users of this one rebuild whenever a record type changes.
class AccountAdjustmentRecord;
class Catalog;
class Counter;
class CountersCollection;
class Good;
class PlayerMessage;
class Price;
class TrackingEvent;
class TransactionRecord;

using GoodList = platform::List<std::shared_ptr<Good>>;
using PlayerMessageList = platform::List<std::shared_ptr<PlayerMessage>>;
using TransactionRecordList = platform::List<std::shared_ptr<TransactionRecord>>;
using TrackingEventList = platform::List<std::shared_ptr<TrackingEvent>>;
/// What a payment store tells of its items, by SKU.
using TextsBySku = platform::OrderedMap<std::string, std::string>;
using PricesBySku = platform::OrderedMap<std::string, std::shared_ptr<Price>>;

/// What the library keeps on the device: currencies, goods, the player's account, messages, the catalog, purchases and
/// transactions, counters and tracking events, and the game config. Every part of the library reaches it through
/// `LocalStorageFactory::GetInstance` and this interface alone. Except for the game config and the build version, the
/// operations need a completed `Startup`; a store that refuses a change answers false. All of it runs on the main
/// thread.
class LocalStorage {
public:
    // Virtual so that destroying an implementation through a LocalStorage pointer runs the
    // destructor of the real class.
    virtual ~LocalStorage() = default;

    // The operations are all pure, so a class that leaves one out stays abstract and cannot be
    // created. A new operation here therefore needs a body in DefaultLocalStorage as well.
    virtual void Initialize() = 0;
    virtual void OnDispose() = 0;
    virtual void WipeAll() = 0;
    virtual void WipeTransactionHistory() = 0;
    virtual bool HasData() = 0;
    virtual bool Startup(const std::string& loginIdentification) = 0;
    virtual int32_t GetNumberOfCurrencies() = 0;
    virtual CurrencyList GetCurrencies() = 0;
    virtual platform::List<std::string> GetCurrencyCodes() = 0;
    virtual std::shared_ptr<Currency> GetCurrency(const std::string& currencyCode) = 0;
    virtual std::shared_ptr<Currency> GetCurrency(int32_t ordinal) = 0;
    virtual Text GetCurrencyCode(int32_t ordinal) = 0;
    // The answer is a plain number with no null, so an unknown code can only show as some
    // particular value. GetCurrency answers a pointer, which leaves room for null.
    virtual int32_t GetCurrencyOrdinal(const std::string& currencyCode) = 0;
    virtual bool SetCurrencies(const CurrencyList& currencies) = 0;
    virtual std::shared_ptr<Good> GetGood(const std::string& goodCode) = 0;
    virtual GoodList GetGoods() = 0;
    virtual bool SetCohorts(const CohortList& cohorts) = 0;
    virtual CohortList GetCohorts() = 0;
    virtual AmountsByCode GetBalances() = 0;
    virtual AmountsByCode GetInventory() = 0;
    virtual ExpiriesByCode GetInventoryExpiries() = 0;
    virtual bool SetInventory(const AmountsByCode& inventory) = 0;
    virtual bool SetBalances(const AmountsByCode& balances) = 0;
    virtual bool SetInventoryExpiries(const ExpiriesByCode& inventoryExpiries) = 0;
    // An amount alone cannot tell a currency that is missing from one that has the same amount on
    // record; only a map such as that of GetBalances can show whether a code is there.
    virtual int64_t GetBalanceAmount(const std::string& currencyCode) = 0;
    virtual int64_t GetInventoryQuantity(const std::string& goodCode) = 0;
    // The time comes back by value, so a good without an expiry can only be marked by a particular
    // DateTime and not by null.
    virtual platform::DateTime GetInventoryExpiry(const std::string& goodCode) = 0;
    virtual bool SetPlayerMessages(const PlayerMessageList& playerMessages) = 0;
    virtual PlayerMessageList GetAllPlayerMessages() = 0;
    virtual PlayerMessageList GetPlayerMessages(bool acknowledged) = 0;
    virtual bool HasUnacknowledgedPlayerMessages() = 0;
    virtual std::shared_ptr<PlayerMessage> GetPlayerMessage(const std::string& messageCode) = 0;
    virtual bool AcknowledgePlayerMessage(const std::string& messageCode) = 0;
    virtual std::shared_ptr<Catalog> GetCatalog() = 0;
    virtual void UpdateItemsFromPaymentProvider(const TextsBySku& localizedNames,
        const TextsBySku& localizedDescriptions, const PricesBySku& localizedPrices) = 0;
    // Differs from the overload above only in the third map, which holds price texts instead of
    // Price objects, so the type of that map alone picks the method.
    virtual void UpdateItemsFromPaymentProvider(const TextsBySku& localizedNames,
        const TextsBySku& localizedDescriptions, const TextsBySku& localizedPrices) = 0;
    // The request id given here is the key for the purchase methods that follow, down to
    // GetPurchaseAdditionalProperties, so the caller has to keep it for as long as it needs the
    // entry.
    virtual bool AddItemPurchaseToQueue(const std::string& requestId, const std::string& jsonText) = 0;
    virtual bool DeleteItemPurchaseFromQueue(const std::string& requestId) = 0;
    virtual bool SetItemPurchasePendingApprovalInQueue(const std::string& requestId) = 0;
    virtual Text GetPurchaseVariantCode(const std::string& requestId) = 0;
    virtual Text GetTrackingId(const std::string& requestId) = 0;
    virtual bool GetPurchasePendingApproval(const std::string& requestId) = 0;
    virtual JsonMap GetPurchaseAdditionalProperties(const std::string& requestId) = 0;
    // Takes no kind, unlike adding a record or updating its status, which have one method for real
    // and one for virtual transactions. The identifier alone has to be enough to find the record.
    virtual std::shared_ptr<TransactionRecord> GetTransactionRecord(const std::string& transactionIdentifier) = 0;
    virtual void SaveTransactionsToDisk() = 0;
    virtual int32_t GetHighestIncurredCheckpoint() = 0;
    // This list and those of the getters below hold shared pointers to records that are not const.
    // Copying a list does not copy its records, so a change made through one copy shows in the
    // other.
    virtual TransactionRecordList GetPendingOrProcessedVirtualTransactions() = 0;
    virtual TransactionRecordList GetPendingOrIncurredVirtualTransactions() = 0;
    virtual TransactionRecordList GetPendingVirtualTransactions() = 0;
    virtual TransactionRecordList GetIncurredVirtualTransactions() = 0;
    virtual TransactionRecordList GetPendingRealTransactions() = 0;
    virtual TransactionRecordList GetProcessedRealTransactions() = 0;
    virtual TransactionRecordList GetFinishedRealTransactions() = 0;
    virtual TransactionRecordList GetFailedRealTransactions() = 0;
    virtual bool AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>& record, bool isSet) = 0;
    virtual bool AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record, bool isSet) = 0;
    virtual bool DeleteRealTransactionRecord(const std::string& transactionIdentifier) = 0;
    virtual bool UpdateRealTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) = 0;
    virtual bool UpdateVirtualTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) = 0;
    // Digest and status go in one call, so a caller need not make two updates with the record half
    // changed in between.
    virtual bool UpdateRealTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const std::string& digest, TransactionStatus status) = 0;
    virtual bool UpdateVirtualTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const std::string& digest, TransactionStatus status) = 0;
    virtual bool UpdateTransactionTrack(const std::string& transactionIdentifier, int32_t track) = 0;
    virtual bool DeleteTransactionRecord(const std::string& transactionIdentifier) = 0;
    virtual bool AddAdjustmentToTransaction(
        const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment) = 0;
    virtual void SetCatalogTimestamp(platform::DateTime timestamp) = 0;
    virtual platform::DateTime GetCatalogTimestamp() = 0;
    virtual void SetGoodsTimestamp(platform::DateTime timestamp) = 0;
    virtual platform::DateTime GetGoodsTimestamp() = 0;
    virtual std::string GetLoginIdentification() = 0;
    virtual void SetLoginIdentification(const std::string& loginIdentification) = 0;
    virtual int32_t GetTrack() = 0;
    virtual bool SetTrack(int32_t track) = 0;
    virtual void UpdateIncurredTransactionsTrack(int32_t track, int32_t checkpoint) = 0;
    // Takes identifiers but no status, unlike UpdateVirtualTransactionStatus, so the
    // implementation and not the caller settles which status the records get.
    virtual void UpdateIncurredTransactionsStatus(const platform::List<std::string>& transactionIds) = 0;
    virtual void SyncServerTime(platform::DateTime serverTime) = 0;
    virtual platform::TimeSpan GetServerTimeOffset() = 0;
    virtual bool SetServerTimeOffset(platform::TimeSpan offset) = 0;
    // The reference gives no ownership, so an implementation must copy what it wants to keep; a
    // stored pointer to the argument could outlive the caller's object.
    virtual void AddCounter(const Counter& counter) = 0;
    virtual bool ActiveCountersExist() = 0;
    virtual std::shared_ptr<CountersCollection> PrepareCountersForSync() = 0;
    virtual bool IsCountersCollectionEmpty() = 0;
    virtual std::shared_ptr<CountersCollection> GetCountersCollection() = 0;
    virtual void WipeCountersCollection() = 0;
    virtual void PersistCountersCollection() = 0;
    virtual bool StorePlayerData(const std::shared_ptr<EconomyPlayerData>& playerData, bool ignoreConfigs) = 0;
    // The config comes by value, so editing the result is not a way to store it: the changed
    // config has to go back through SetGameConfig.
    virtual EconomyGameConfigData GetGameConfig() = 0;
    virtual bool SetGameConfig(const EconomyGameConfigData& gameConfigData) = 0;
    virtual Text GetEconomySDKVersion() = 0;
    virtual TrackingEventList GetAllEvents() = 0;
    virtual void DeleteAllEvents() = 0;
    virtual TrackingEventList GetEventsByNumber(int32_t numberToGet) = 0;
    virtual void DeleteEventsFromQueue(const TrackingEventList& events) = 0;
    virtual void UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& trackingEvent) = 0;
    // The event comes as a shared_ptr, in contrast to AddCounter. An implementation may keep the
    // pointer itself, in which case later changes by the caller reach the queued event too, so
    // treat the event as shared once it is handed over.
    virtual void AddEventToQueue(const std::shared_ptr<TrackingEvent>& trackingEvent) = 0;
    virtual bool IsTransactionIdDistinct(const std::string& transactionIdentifier) = 0;
    virtual bool InsertDistinctTransactionId(const std::string& transactionIdentifier) = 0;
    virtual void LoadOfflineCatalog() = 0;
    // The timestamp has to be passed even when the update is forced, as there is no default
    // argument.
    virtual bool UpdateCatalog(
        const std::shared_ptr<Catalog>& catalog, bool forceUpdateCatalog, platform::DateTime lastCatalogTimestamp) = 0;
    virtual bool UpdateGoods(const GoodList& goods, bool forceUpdateGoods, platform::DateTime lastGoodsTimestamp) = 0;
};

/// Hands out the storage in use: the same object on every call.
class LocalStorageFactory {
public:
    // A reference, so the caller has no null to check for and does not own the storage: it must
    // not delete it.
    static LocalStorage& GetInstance();
};

} // namespace economy
