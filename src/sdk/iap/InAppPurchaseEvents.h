#pragma once

#include "sdk/iap/InAppPurchaseEnums.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/iap/TransactionHistory.h"

namespace iap {

class Transaction;

// What the library's events carry. The factories are kept for old callers and say so once in the log.

struct OnReadyEventArgs {
    static OnReadyEventArgs CreateSuccess();
    static OnReadyEventArgs CreateFailure(
        InAppPurchaseStatus status, std::string errorMessage, std::string recoverMessage);

    InAppPurchaseStatus Status = InAppPurchaseStatus::Unknown;
    std::string ErrorMessage;
    std::string RecoverMessage;
};

struct GetProductsEventArgs {
    static GetProductsEventArgs CreateSuccess(iap::PurchasableItems items);
    static GetProductsEventArgs CreateFailure(InAppPurchaseStatus status, std::string errorMessage);

    InAppPurchaseStatus Status = InAppPurchaseStatus::Unknown;
    std::string ErrorMessage;
    iap::PurchasableItems PurchasableItems;
};

struct GetTransactionHistoryEventArgs {
    static GetTransactionHistoryEventArgs CreateSuccess(platform::List<TransactionHistory> history);
    static GetTransactionHistoryEventArgs CreateFailure(InAppPurchaseStatus status, std::string errorMessage);

    InAppPurchaseStatus Status = InAppPurchaseStatus::Unknown;
    std::string ErrorMessage;
    platform::List<TransactionHistory> TransactionsHistory;
};

struct TransactionEventArgs {
    std::shared_ptr<iap::Transaction> Transaction;
};

struct PurchaseRestoredEventArgs {
    bool Restored = false;
};

/// Raised when a refresh replaced the items on offer.
struct CatalogEventArgs {
    PurchasableItems OldPurchasableItems;
    PurchasableItems NewPurchasableItems;
};

} // namespace iap
