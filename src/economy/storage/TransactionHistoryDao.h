/*
 * Declares one contract for recording a player's transactions and two stores that fulfil it, one
 * on stored files and one in memory. In the file store a change to a virtual transaction stays in
 * a map in memory until FlushVirtualTransactions is called. The memory store keeps records, queue
 * and used ids in three maps, each paired with a mutex. The two fit together by type: the lists
 * and ids that the file store returns are what SetTransactionRecords and the memory store's
 * constructor take. The purchase queue is tied together by receipt id, the records by transaction
 * id.
 */
#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/model/RecordKinds.h"
#include "economy/storage/FileUtil.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace economy {

// Forward declarations are enough here because the header handles both types only through shared
// pointers. A source file that reads or changes a record has to include the full model headers.
class AccountAdjustmentRecord;
class TransactionRecord;

/// The purchases in flight, by receipt id: each the JSON text of the purchase event that started it.
using PurchaseQueue = platform::OrderedMap<std::string, Text>;
using TransactionRecordsById = platform::OrderedMap<std::string, std::shared_ptr<TransactionRecord>>;
/// The transaction ids already used, each to true.
using DistinctTransactionIds = platform::OrderedMap<std::string, bool>;

/// The player's transactions: virtual ones, real-money ones, the purchase queue and the ids already used. Both stores
/// hold the very record objects that they are given, so a change made through one is seen through the other.
class TransactionHistoryDataAccessObject {
public:
    // Virtual so that deleting a store through a pointer to this interface runs the store's own
    // destructor and releases its maps.
    virtual ~TransactionHistoryDataAccessObject() = default;

    virtual void WipeAll() = 0;
    virtual bool AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record) = 0;
    virtual bool UpdateVirtualTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) = 0;
    virtual bool UpdateVirtualTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const Text& digest, TransactionStatus status) = 0;
    virtual bool DeleteVirtualTransactionRecord(const std::string& transactionIdentifier) = 0;
    virtual bool AddAdjustmentToVirtualTransaction(
        const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment) = 0;
    virtual bool UpdateVirtualTransactionTrack(const std::string& transactionIdentifier, int32_t track) = 0;
    // No status is passed in, so each store decides for itself which status the listed
    // transactions get.
    virtual void UpdateIncurredVirtualTransactionsStatus(const platform::List<std::string>& transactionIdentifiers) = 0;
    // No ids are passed in, so each store has to pick out by itself the records that the track and
    // checkpoint apply to.
    virtual void UpdateIncurredVirtualTransactionsTrack(int32_t track, int32_t checkpoint) = 0;
    virtual bool AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>& record) = 0;
    virtual bool UpdateRealTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) = 0;
    virtual bool UpdateRealTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const Text& digest, TransactionStatus status) = 0;
    virtual PurchaseQueue GetItemPurchaseQueue() = 0;
    virtual bool AddItemPurchaseToQueue(const std::string& receiptId, const Text& jsonData) = 0;
    virtual bool GetPurchasePendingApproval(const std::string& receiptId) = 0;
    // A Text can hold no value, so the result has to be tested before it is used as a string.
    virtual Text GetItemVariantFromQueue(const std::string& receiptId) = 0;
    virtual Text GetAdditionalPropertiesFromQueue(const std::string& receiptId) = 0;
    virtual bool DeleteItemPurchaseFromQueue(const std::string& receiptId) = 0;
    // Takes a whole queue, whereas the add and delete calls name one receipt. To alter several
    // purchases together, build the complete map first and hand it over once.
    virtual bool SetItemPurchaseQueue(const PurchaseQueue& purchaseQueue) = 0;
    virtual bool SetItemPurchasePendingApprovalInQueue(const std::string& receiptId) = 0;
};

/// The transactions in the stored records. Virtual ones are cached and written whole by a flush; real-money ones, the
/// queue and the used ids are read and written on every call.
class TransactionHistoryFileDao : public TransactionHistoryDataAccessObject {
public:
    static constexpr const char* LOG_TAG = "TRANSACTION_HISTORY_FILE_DAO";

    TransactionHistoryFileDao();

    void WipeAll() override;
    bool AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record) override;
    bool UpdateVirtualTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) override;
    bool UpdateVirtualTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const Text& digest, TransactionStatus status) override;
    bool DeleteVirtualTransactionRecord(const std::string& transactionIdentifier) override;
    bool AddAdjustmentToVirtualTransaction(
        const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment) override;
    bool UpdateVirtualTransactionTrack(const std::string& transactionIdentifier, int32_t track) override;
    void UpdateIncurredVirtualTransactionsStatus(const platform::List<std::string>& transactionIdentifiers) override;
    void UpdateIncurredVirtualTransactionsTrack(int32_t track, int32_t checkpoint) override;
    bool AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>& record) override;
    bool UpdateRealTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) override;
    bool UpdateRealTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const Text& digest, TransactionStatus status) override;
    PurchaseQueue GetItemPurchaseQueue() override;
    bool AddItemPurchaseToQueue(const std::string& receiptId, const Text& jsonData) override;
    bool GetPurchasePendingApproval(const std::string& receiptId) override;
    Text GetItemVariantFromQueue(const std::string& receiptId) override;
    Text GetAdditionalPropertiesFromQueue(const std::string& receiptId) override;
    bool DeleteItemPurchaseFromQueue(const std::string& receiptId) override;
    bool SetItemPurchaseQueue(const PurchaseQueue& purchaseQueue) override;
    bool SetItemPurchasePendingApprovalInQueue(const std::string& receiptId) override;

    /// The cached virtual records, then the stored real-money ones.
    platform::List<std::shared_ptr<TransactionRecord>> GetTransactionRecords();
    // Not in the interface, which offers deletion for virtual transactions alone. A caller needs
    // the concrete file store to reach this.
    bool DeleteRealTransactionRecord(const std::string& transactionIdentifier);
    // Also missing from the interface, so whoever is responsible for saving has to hold the
    // concrete type. Until it runs, changes to virtual transactions exist in the cache alone.
    void FlushVirtualTransactions();
    Text GetTrackingIdFromQueue(const std::string& receiptId);
    /// The cached virtual record itself, or null.
    std::shared_ptr<TransactionRecord> GetCachedTransactionRecord(const std::string& transactionIdentifier);
    DistinctTransactionIds GetDistinctTransactionIds();
    bool IsTransactionIdDistinct(const std::string& transactionId);
    bool InsertDistinctTransactionId(const std::string& transactionId);

private:
    // The type selects which stored set is read. The result is keyed by transaction id, so a
    // record can be looked up or replaced without a search.
    TransactionRecordsById GetTransactionRecordsFromFile(FileUtil::DatabaseType dbType);
    // Counterpart of GetTransactionRecordsFromFile. It takes a set of records rather than a single
    // one, so changing one stored record means reading the map, altering it and passing it back
    // complete.
    bool WriteTransactionsToFile(const TransactionRecordsById& transactions, FileUtil::DatabaseType dbType);
    bool UpgradeFromSingleTransactions();
    void UpgradeSeparateRealTransactions();
    platform::List<std::string> GetTransactionIdsFromFile();
    std::shared_ptr<TransactionRecord> GetTransactionFromFile(const std::string& transactionIdentifier);
    bool DeleteTransactionFromFile(const std::string& transactionIdentifier);
    static std::string GetTransactionIdentifierKey(const std::string& transactionIdentifier);
    bool AddTransactionRecord(const std::shared_ptr<TransactionRecord>& record);
    bool UpdateTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status);
    /// Without a digest only the status changes.
    bool UpdateTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const Text* digest, TransactionStatus status);
    // The pointer separates two cases that a Text alone could not: a null pointer means that no
    // digest was given, while a Text without a value is a digest argument in its own right.
    bool UpdateRealTransaction(const std::string& transactionIdentifier, const Text* digest, TransactionStatus status);

    // Recursive, so a method that holds it can call another that locks it again on the same
    // thread. With a plain mutex such a nested call would not be allowed.
    std::recursive_mutex transactionLock;
    // The cache, keyed by transaction id. It holds shared pointers, so code that alters a record
    // obtained from GetCachedTransactionRecord alters the cached one, and such a direct change
    // does not touch the flag below.
    TransactionRecordsById transactionRecords;
    // Starts as false because a cache that nobody has altered yet has nothing to flush.
    bool transactionRecordsChanged = false;
};

/// The transactions in memory, virtual and real together, which serve every read.
class TransactionHistoryInMemoryDao : public TransactionHistoryDataAccessObject {
public:
    // Leaving the argument out is a different case from passing an empty map, and the optional
    // lets the constructor tell them apart. Being explicit, it also stops a map of ids from
    // silently turning into a store.
    explicit TransactionHistoryInMemoryDao(std::optional<DistinctTransactionIds> distinctTransactionIds = std::nullopt);

    void WipeAll() override;
    bool AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record) override;
    bool UpdateVirtualTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) override;
    bool UpdateVirtualTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const Text& digest, TransactionStatus status) override;
    bool DeleteVirtualTransactionRecord(const std::string& transactionIdentifier) override;
    bool AddAdjustmentToVirtualTransaction(
        const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment) override;
    bool UpdateVirtualTransactionTrack(const std::string& transactionIdentifier, int32_t track) override;
    void UpdateIncurredVirtualTransactionsStatus(const platform::List<std::string>& transactionIdentifiers) override;
    void UpdateIncurredVirtualTransactionsTrack(int32_t track, int32_t checkpoint) override;
    bool AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>& record) override;
    bool UpdateRealTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status) override;
    bool UpdateRealTransactionDigestAndStatus(
        const std::string& transactionIdentifier, const Text& digest, TransactionStatus status) override;
    PurchaseQueue GetItemPurchaseQueue() override;
    bool AddItemPurchaseToQueue(const std::string& receiptId, const Text& jsonData) override;
    bool GetPurchasePendingApproval(const std::string& receiptId) override;
    Text GetItemVariantFromQueue(const std::string& receiptId) override;
    Text GetAdditionalPropertiesFromQueue(const std::string& receiptId) override;
    bool DeleteItemPurchaseFromQueue(const std::string& receiptId) override;
    bool SetItemPurchaseQueue(const PurchaseQueue& purchaseQueue) override;
    bool SetItemPurchasePendingApprovalInQueue(const std::string& receiptId) override;

    std::shared_ptr<TransactionRecord> GetTransactionRecord(const std::string& transactionIdentifier);
    platform::List<std::shared_ptr<TransactionRecord>> GetTransactionRecords();
    // The list ends up in a map keyed by transaction id, so two records with the same id cannot
    // both be kept.
    bool SetTransactionRecords(const platform::List<std::shared_ptr<TransactionRecord>>& records);
    /// The largest checkpoint of any record, and never below 0.
    int32_t GetHighestIncurredCheckpoint();
    Text GetTrackingId(const std::string& receiptId);
    bool IsTransactionIdDistinct(const std::string& transactionId);
    bool InsertDistinctTransactionId(const std::string& transactionId);

private:
    // Returns a shared pointer by value, so the record stays alive for the caller even if it is
    // removed from the map meanwhile.
    std::shared_ptr<TransactionRecord> held(const std::string& transactionIdentifier);

    // Each map has its own mutex, so work on the queue need not wait for work on the records.
    // Unlike the file store's lock these are not recursive: a method holding one must not call
    // another that locks the same one.
    std::mutex purchaseQueueLock;
    PurchaseQueue purchaseQueue;
    // Covers the map below. The records in it are shared objects, which others may hold outside
    // this lock.
    std::mutex transactionRecordsLock;
    // Virtual and real records share this one set of keys, so a virtual and a real transaction
    // with the same id could not both be present.
    TransactionRecordsById transactionRecords;
    std::mutex distinctTransactionIdsLock;
    DistinctTransactionIds distinctTransactionIds;
};

} // namespace economy
