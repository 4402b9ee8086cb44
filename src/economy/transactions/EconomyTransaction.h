#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "economy/model/RecordKinds.h"
#include "platform/base/List.h"

#include <cstdint>
#include <memory>
#include <string>

namespace economy {

class AccountAdjustmentRecord;
class Item;
class Price;
class Purchase;
class TransactionRecord;

/// Hears the stored transaction records that the host asked for.
class TransactionHistoryListener {
public:
    virtual ~TransactionHistoryListener() = default;
    virtual void OnSuccess(platform::List<std::shared_ptr<TransactionRecord>> transactionRecords) = 0;
    virtual void OnError(EconomyErrorCode errorCode, const std::string& errorMessage) = 0;
};

/// One virtual transaction: begun, given its adjustments one by one, then incurred (checked, signed, stored and
/// applied to the local account) or committed (incurred and queued for the economy service). The transaction
/// manager holds it from begin to incur; the pool hands it out again afterwards.
class EconomyTransaction {
public:
    static constexpr const char* LOG_TAG = "ECONOMY_TRANSACTION";
    /// The most adjustments a transaction that sets no values may hold.
    static constexpr size_t MAX_ADJUSTMENTS = 20;

    EconomyTransaction() { Reset(std::nullopt); }
    explicit EconomyTransaction(std::string transactionId) { Reset(std::move(transactionId)); }

    /// The status of the records of every transaction begun from now on.
    static void SetInitialStatus(TransactionStatus status) { Status = status; }
    static TransactionStatus InitialStatus() { return Status; }

    /// Starts the object afresh for the given transaction, or for a new one without an identifier.
    void Reset(Text transactionId);
    const std::string& TransactionIdentifier() const { return transactionIdentifier; }
    const std::shared_ptr<economy::TransactionRecord>& TransactionRecord() const { return transactionRecord; }

    void GrantVirtualCurrency(const std::string& currencyCode, int64_t amount);
    void ReduceVirtualCurrency(const std::string& currencyCode, int64_t amount);
    void GrantGood(const std::string& goodCode, int64_t quantity);
    void GrantGoodForDuration(const std::string& goodCode, int64_t duration);
    void RemoveGood(const std::string& goodCode, int64_t quantity);
    void TransferCurrency(const std::string& currencyCode, int64_t amount);
    void TransferGood(const std::string& goodCode, int64_t quantity);
    void ApplyAdjustment(const std::shared_ptr<AccountAdjustmentRecord>& adjustment);
    void ApplyAdjustmentRecords(const platform::List<std::shared_ptr<AccountAdjustmentRecord>>& adjustments);
    static void ValidateCurrencyCode(const Text& currencyCode);

    void BeginTransaction(std::shared_ptr<Purchase> purchase, Text reason, int32_t checkpoint, int32_t track,
        Snid receiverSnid, Text receiverQid, bool transfer, bool isSet);
    /// False when the transaction was discarded: empty, too large or not covered by the local account.
    bool IncurTransaction();
    void CommitTransaction() { CommitTransaction(true); }
    void CommitTransaction(bool log);
    bool CheckBalance() const;
    static EconomyErrorCode CheckBalanceForError(const std::shared_ptr<economy::TransactionRecord>& transactionRecord);

    std::string CreateVirtualTransaction(const std::shared_ptr<Item>& item, const std::shared_ptr<Price>& price,
        int64_t quantity, int32_t checkpoint, int32_t track);
    void PrepareVirtualTransaction(const std::shared_ptr<Item>& item, const std::shared_ptr<Price>& price,
        int64_t quantity, int32_t checkpoint, int32_t track);
    std::string PurchaseVirtualGift(const std::shared_ptr<Item>& item, const std::shared_ptr<Price>& price,
        int64_t quantity, int32_t checkpoint, int32_t track, Snid receiverSnid, Text receiverQid);
    void PrepareVirtualPurchaseGift(const std::shared_ptr<Item>& item, const std::shared_ptr<Price>& price,
        int64_t quantity, int32_t checkpoint, int32_t track, Snid receiverSnid, Text receiverQid);

    std::string GetEconomyDigestForVirtualTransaction() const;
    std::string GetEconomyDigestForVirtualTransactionWithItem() const;
    std::string GetEconomyDigestForVirtualTransactionWithoutItem(const std::string& adjustments) const;
    std::string GetAdjustmentsStringForReceipt() const;
    static std::string EncodeReceipt(const std::string& receipt);

private:
    static inline TransactionStatus Status = TransactionStatus::Pending;

    bool inTransaction = false;
    std::string transactionIdentifier;
    std::shared_ptr<economy::TransactionRecord> transactionRecord;
    bool isSet = false;

    bool hasReceiver() const;
    void discard();
    void addPrice(const std::shared_ptr<Item>& item, const std::shared_ptr<Price>& price, int64_t quantity);
};

} // namespace economy
