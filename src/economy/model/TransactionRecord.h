#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Purchase.h"
#include "economy/model/RecordKinds.h"
#include "platform/base/DateTime.h"
#include "platform/base/List.h"

#include <cstdint>
#include <memory>

namespace economy {

/// The library's account of one transaction: its net adjustments, the purchase when there is one, and where it stands
/// with the economy service.
class TransactionRecord {
public:
    using Adjustments = platform::List<std::shared_ptr<AccountAdjustmentRecord>>;

    TransactionRecord(Text transactionIdentifier, platform::DateTime date, TransactionStatus status,
        std::shared_ptr<economy::Purchase> purchase, Text reason);
    TransactionRecord(Text transactionIdentifier, platform::DateTime date, TransactionStatus status,
        std::shared_ptr<economy::Purchase> purchase, Text reason, int32_t checkpoint, int32_t track, Snid receiverSnid,
        Text receiverQid, bool transfer, Text economyDigest);

    bool IsPurchase() const { return Purchase != nullptr; }
    bool IsGift() const { return Purchase && ReceiverSnid != Snid::None && ReceiverQid.has_value(); }
    bool IsVirtualPurchase() const;
    bool IsRealPurchase() const;
    /// Only finished and failed records are done with; a reconciled one is not.
    bool IsAtFinalState() const { return Status == TransactionStatus::Finished || Status == TransactionStatus::Failed; }
    /// A record that sets the account rather than changes it.
    bool IsMigration() const { return Reason == "__migration"; }
    bool IsSync() const { return Reason == "__sync"; }
    /// No adjustment moves an amount or grants for a time.
    bool IsEmpty() const;

    Adjustments CurrencyAdjustmentRecords() const;
    Adjustments GoodAdjustmentRecords() const;
    /// Folds the adjustment into the one of its kind and code, or appends it when there is none.
    void AddAdjustment(const std::shared_ptr<AccountAdjustmentRecord>& adjustment);

    JsonMap ToDictionary() const;
    /// Null for a null or empty map; throws an argument error when the status or receiver network names no value.
    static std::shared_ptr<TransactionRecord> FromDictionary(const JsonMap& map);

    Text TransactionIdentifier;
    platform::DateTime Date;
    TransactionStatus Status = TransactionStatus::Pending;
    /// Never null.
    Adjustments AdjustmentRecords;
    std::shared_ptr<economy::Purchase> Purchase;
    Text Reason;
    int32_t Checkpoint = -1;
    int32_t Track = -1;
    /// The receiver of a gift or transfer.
    Snid ReceiverSnid = Snid::None;
    Text ReceiverQid;
    bool IsTransfer = false;
    Text EconomyDigest;
};

} // namespace economy
