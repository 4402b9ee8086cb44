#pragma once

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "economy/transactions/TransactionEditing.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace economy {

class AccountAdjustmentRecord;
class EconomyPlayerData;
class EconomyTransaction;
class Item;
class TransactionRecord;

/// Owns the virtual transactions from their beginning until the economy service has confirmed them: the ongoing
/// ones, the incurred records waiting for the host to commit them, and the queue of committed records to send.
class EconomyTransactionManager : public TransactionEditing {
public:
    using Record = std::shared_ptr<TransactionRecord>;
    using RecordList = platform::List<Record>;
    using Adjustments = platform::List<std::shared_ptr<AccountAdjustmentRecord>>;

    static constexpr const char* LOG_TAG = "ECONOMY_TRANSACTION_MANAGER";
    static constexpr int32_t SERVER_REJECTED_ERROR_CODE = 428;

    static EconomyTransactionManager& GetInstance()
    {
        static EconomyTransactionManager manager;
        return manager;
    }

    /// Takes back the unfinished records that local storage holds; runs once until the manager is cleared.
    void Startup();
    /// Forgets every transaction it holds and lets the next start-up reload them, for when the library's data was
    /// wiped.
    void Clear();

    void OverrideTransactionMaxBatchSize(int32_t batchSize) { transactionMaxBatchSize = batchSize; }
    void OverrideTransactionQueueSendTrigger(int32_t transactionQueueTrigger)
    {
        transactionQueueSendTrigger = transactionQueueTrigger;
    }
    int32_t TransactionMaxBatchSize() const { return transactionMaxBatchSize; }
    int32_t TransactionQueueSendTrigger() const { return transactionQueueSendTrigger; }

    std::shared_ptr<EconomyTransaction> BeginTransaction(Text reason, int32_t checkpoint, int32_t track, bool isSet);
    bool BeginTransaction(const std::string& transactionId, Text reason, int32_t checkpoint, int32_t track, bool isSet);
    std::shared_ptr<EconomyTransaction> BeginTransferTransaction(
        Text reason, int32_t checkpoint, int32_t track, Snid receiverSnid, Text receiverQid);

    bool IsInvalidId(const std::string& transactionId);
    std::shared_ptr<EconomyTransaction> ongoingTransaction(const std::string& transactionId) override;
    bool HasActiveTransaction(const std::string& transactionId);
    /// Something is incurred or queued, so the service's balances do not yet include everything local.
    bool HasTransactions();

    std::string PurchaseVirtual(const std::shared_ptr<Item>& item, const Text& currencyCode, int64_t quantity,
        int32_t checkpoint, int32_t track);
    std::string RewardVirtual(const std::shared_ptr<Item>& item, int64_t quantity, int32_t checkpoint, int32_t track);
    std::string SpendVirtual(const std::shared_ptr<Item>& item, int64_t quantity, int32_t checkpoint, int32_t track);
    std::string ExchangeVirtual(const std::shared_ptr<Item>& item, int64_t quantity, int32_t checkpoint, int32_t track);
    std::string PurchaseVirtualGift(const std::shared_ptr<Item>& item, const Text& currencyCode, int64_t quantity,
        int32_t checkpoint, int32_t track, Snid snid, Text qid);
    bool CheckBalance(const std::shared_ptr<Item>& item, const Text& currencyCode, int64_t quantity);
    using TransactionEditing::CheckBalance;
    static void ValidateCurrencyCode(const Text& currencyCode);

    void TransactionIncurred(const std::string& transactionId);
    void TransactionDiscarded(const std::string& transactionId);
    void TransactionCommitted(const std::string& transactionId);
    void CommitIncurredTransaction(const std::string& transactionId, bool log);
    void CommitIncurredTransactions(int32_t checkpoint, bool log);
    void UpdateIncurredTransactionsTrack(int32_t track, int32_t checkpoint);
    void AddTransactionToQueue(const Record& transaction);

    /// Sends the oldest queued records, one or a batch, unless a send is under way or sending is held back.
    void SendTransactionsToServer();
    bool IsSendingTransactionsToServer() const { return isSendingTransactionsToServer; }
    void PauseSendingTransactions();
    void UnpauseSendingTransactions();
    void FinishedSendingTransaction(const Record& transaction, bool success);
    void FinishedSendingTransactions(const std::optional<RecordList>& successfulTransactions, bool success);
    bool ProcessTransactionResponse(
        const JsonMap& responseData, const Record& responseRecord, const Record& sentRecord);
    void ProcessMultipleTransactionResponse(
        const JsonMap& responseData, const platform::OrderedMap<std::string, Record>& transactionRecords);
    void ProcessTransactionErrorResponse(
        int32_t errorCode, const std::string& errorMessage, const JsonMap& responseData, const Record& sentRecord);
    void ProcessPermanentTransactionFailure(
        const Record& sentRecord, const std::string& errorMessage, const JsonMap& responseData);
    void ProcessTemporaryTransactionFailure(const Record& sentRecord, const std::string& errorMessage);
    void PurgeUnfinishedTransactions(const Record& failedTransactionRecord);
    /// The service's player data with every local transaction it has not confirmed applied on top; the given data
    /// stay as they are.
    std::shared_ptr<EconomyPlayerData> ApplyTransactionsLocally(const std::shared_ptr<EconomyPlayerData>& playerData);
    std::shared_ptr<EconomyPlayerData> ApplyTransactionsLocally(
        const std::shared_ptr<EconomyPlayerData>& playerData, const std::string& transactionIdentifier);
    std::shared_ptr<EconomyPlayerData> ApplyTransactionsLocally(
        const std::shared_ptr<EconomyPlayerData>& playerData, const std::set<std::string>& transactionIds);
    void AuditLocalAdjustments(const Record& t, Adjustments serverAdjustments);
    static void RemoveMatches(Adjustments& serverAdjustments, Adjustments& localAdjustments);

    /// What the manager holds, for the host's checks and for tests.
    size_t OngoingCount();
    RecordList IncurredRecords();
    RecordList QueuedRecords();

private:
    /// The answer to one record sent alone, and to the records of one batch.
    class CreateVirtualTransactionRemoteRequestListener;
    class CreateVirtualTransactionsRemoteRequestListener;

    platform::OrderedMap<std::string, std::shared_ptr<EconomyTransaction>> ongoingTransactions;
    platform::OrderedMap<std::string, Record> incurredTransactions;
    std::recursive_mutex transactionsLock;
    RecordList transactionQueue;
    std::mutex transactionQueueLock;
    bool isSendingTransactionsToServer = false;
    std::mutex sendTransactionsToServerLock;
    int32_t transactionMaxBatchSize = DefaultRuntimeValues::TRANSACTION_MAX_BATCH_SIZE;
    int32_t transactionQueueSendTrigger = DefaultRuntimeValues::TRANSACTION_QUEUE_SEND_TRIGGER;
    bool pauseSendingTransactions = false;
    bool hasStarted = false;
    std::mutex startupLock;

    void registerTransaction(const std::shared_ptr<EconomyTransaction>& transaction);
    void unregister(const std::string& transactionId);
    std::string oneShot(const std::shared_ptr<Item>& item, const Text& currencyCode, int64_t quantity,
        int32_t checkpoint, int32_t track, bool gift, Snid snid, Text qid);
    void sendTrigger();
    /// The queued records, then the incurred ones.
    RecordList unconfirmedRecords();
    void clearSending();
    void storeWithLocalTransactions(
        const std::shared_ptr<EconomyPlayerData>& playerData, const std::set<std::string>& excluded);
};

} // namespace economy
