#pragma once

#include "sdk/iap/InAppPurchaseEnums.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/json/JsonValue.h"
#include "sdk/tasks/Task.h"

namespace sdk {
class ITrackService;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

class InAppPurchaser;
class InAppPurchaseServiceBase;
class PurchaseRequest;
class PurchaseRequests;
class TransactionQueueBase;

/// One store purchase, from the store's answer until the purchaser has reported its outcome. A completed one counts
/// only once the payments back end has validated its receipt. Made with std::make_shared.
class Transaction : public std::enable_shared_from_this<Transaction> {
public:
    enum class TransactionState : int32_t {
        Unknown = 0,
        Failed = 1,
        Pending = 2,
        PendingApproval = 3,
        Cancelled = 4,
        Completed = 5,
    };

    enum class TransactionError : int32_t {
        NotInitialized = -1000,
        RiskScreenFailed = -3000,
        PurchaseAlreadyInProgress = -3100,
        PurchasableItemNotFound = -3200,
        ReceiptValidationError = -4000,
        PurchaseError = -5000,
    };

    Transaction(std::shared_ptr<TransactionQueueBase> transactionQueue,
        std::weak_ptr<iap::InAppPurchaser> inAppPurchaser,
        std::shared_ptr<InAppPurchaseServiceBase> inAppPurchaseService,
        std::shared_ptr<sdk::ITrackService> trackService, std::shared_ptr<iap::PurchaseRequests> purchaseRequests,
        std::shared_ptr<sdk::remotelog::ILogService> logService);
    virtual ~Transaction() = default;

    /// Takes the request's id, item and metadata; not its product id.
    void SetPurchaseRequest(const std::shared_ptr<const PurchaseRequest>& request);

    /// Validates a completed purchase, then reports the outcome. Faults when the validation call faults.
    sdk::Task<> Save();
    void PostSave();

    /// The same store transaction. One without an id equals no other.
    bool Equals(const Transaction& other) const
    {
        return !TransactionId.empty() && TransactionId == other.TransactionId;
    }
    size_t GetHashCode() const { return TransactionId.empty() ? 0 : std::hash<std::string>()(TransactionId); }
    virtual std::string ToString() const;

    int RetryCount = 0;
    std::weak_ptr<iap::InAppPurchaser> InAppPurchaser;
    std::shared_ptr<InAppPurchaseServiceBase> InAppPurchaseService;
    std::shared_ptr<iap::PurchaseRequests> PurchaseRequests;
    std::string RequestId;
    PurchasableItemPtr PurchasableItem;
    std::string ProductId;
    std::string TransactionId;
    TransactionState State = TransactionState::Unknown;
    std::string ReceiptData;
    std::string Date;
    sdk::JsonObject Metadata;
    InAppPurchaseStatus Status = InAppPurchaseStatus::Unknown;
    std::optional<TransactionError> Error;
    std::string ErrorMessage;
    std::string RecoveryMessage;

private:
    void handleValidation(const sdk::JsonObject* response, bool successful);

    /// Weak, since the queue holds the transactions that wait in it.
    std::weak_ptr<TransactionQueueBase> transactionQueue;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    std::shared_ptr<sdk::ITrackService> trackService;
};

ENUM_NAMES(Transaction::TransactionState, Unknown, Failed, Pending, PendingApproval, Cancelled, Completed);
ENUM_NAMES(Transaction::TransactionError, NotInitialized, RiskScreenFailed, PurchaseAlreadyInProgress,
    PurchasableItemNotFound, ReceiptValidationError, PurchaseError);

using TransactionPtr = std::shared_ptr<Transaction>;

/// A Google Play purchase: its signature goes with the receipt, and its token consumes it.
class GooglePlayTransaction : public Transaction {
public:
    using Transaction::Transaction;

    std::string Signature;
    std::string PackageName;
    int PurchaseState = 0;
    std::string DeveloperPayload;
    std::string PurchaseToken;
};

/// An Amazon purchase: the store's user id goes with the receipt.
class AmazonTransaction : public Transaction {
public:
    using Transaction::Transaction;

    std::string UserId;
    bool Sandbox = false;
};

} // namespace iap
