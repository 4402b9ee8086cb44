/*
 * Declares the web variant of the local storage as a set of overrides on DefaultLocalStorage,
 * which also holds the data objects they write to. Callers reach the one instance through
 * GetInstance, call Startup before any write and may call OnDispose to let the data go. Reads of
 * the stored data are inherited, so a change to where an override writes must still match where
 * the inherited read looks.
 */
#pragma once

#include "economy/storage/DefaultLocalStorage.h"

namespace economy {

/// The storage of a web build: everything in memory for the run, but the transaction history, which is still kept in
/// the stored records. It asks nothing of whose data it holds and wipes nothing at start-up.
class WebLocalStorage : public DefaultLocalStorage {
public:
    static constexpr const char* LOG_TAG = "LOCAL_STORAGE";

    // Returns a reference to a shared object that callers must not delete.
    static WebLocalStorage& GetInstance();

    void OnDispose() override;
    // Returns true both after building the data objects and when they were there already, so the
    // result doesn't tell a first start from a repeated one.
    bool Startup(const std::string& loginIdentification) override;
    void WipeAll() override;
    bool SetCurrencies(const CurrencyList& currencies) override;
    bool AddGoods(const GoodList& goods) override;
    // Returns true without storing anything when goods are disabled.
    bool SetGoods(const GoodList& goods) override;
    bool SetCohorts(const CohortList& cohorts) override;
    bool SetInventory(const AmountsByCode& inventory) override;
    bool SetInventoryExpiries(const ExpiriesByCode& inventoryExpiries) override;
    bool SetBalances(const AmountsByCode& balances) override;
    bool AcknowledgePlayerMessage(const std::string& messageCode) override;
    bool SetPlayerMessages(const PlayerMessageList& playerMessages) override;
    bool AddCatalog(const std::shared_ptr<Catalog>& catalog) override;
    bool SetCatalog(const std::shared_ptr<Catalog>& catalog) override;
    // Both overloads have to be declared together: in C++, declaring one would hide the base
    // class's other overload from calls made through this type.
    void UpdateItemsFromPaymentProvider(const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions,
        const PricesBySku& localizedPrices) override;
    void UpdateItemsFromPaymentProvider(const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions,
        const TextsBySku& localizedPrices) override;
    // Does nothing here, yet it stays an override so that the shared steps that end in a save can
    // run unchanged.
    void SaveTransactionsToDisk() override;
    bool AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record, bool isSet) override;
    bool DeleteRealTransactionRecord(const std::string& transactionIdentifier) override;
    bool UpdateVirtualTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) override;
    // Finished and Failed delete the stored record instead of updating it, and the result then
    // tells whether that delete succeeded.
    bool UpdateRealTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) override;
    bool UpdateVirtualTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const std::string& digest, TransactionStatus status) override;
    // Despite the general name, this and DeleteTransactionRecord act on virtual transactions only.
    bool UpdateTransactionTrack(const std::string& transactionIdentifier, int32_t track) override;
    bool DeleteTransactionRecord(const std::string& transactionIdentifier) override;
    bool AddAdjustmentToTransaction(
        const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment) override;
    void SetCatalogTimestamp(platform::DateTime timestamp) override;
    void SetGoodsTimestamp(platform::DateTime timestamp) override;
    void SetLoginIdentification(const std::string& loginIdentification) override;
    bool SetTrack(int32_t track) override;
    void UpdateIncurredTransactionsTrack(int32_t track, int32_t checkpoint) override;
    void UpdateIncurredTransactionsStatus(const platform::List<std::string>& transactionIds) override;
    void PersistCountersCollection() override;
    void WipeCountersCollection() override;
    bool SetServerTimeOffset(platform::TimeSpan offset) override;
    void AddEventToQueue(const std::shared_ptr<TrackingEvent>& trackingEvent) override;
    void UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& trackingEvent) override;
    void DeleteEventsFromQueue(const TrackingEventList& events) override;
    void DeleteAllEvents() override;

protected:
    // Protected, so outside code can't create a second storage with its own data beside the shared
    // one.
    WebLocalStorage() = default;
};

} // namespace economy
