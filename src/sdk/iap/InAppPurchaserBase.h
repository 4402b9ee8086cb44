/*
 * Defines the contract between the facade and a purchaser: catalog views to read and replace,
 * calls that start work, and signals that tell how it ended. The tasks cover the start of the
 * work, while the outcome of a purchase arrives through the signals. The non-virtual Purchase
 * overloads all lead to the one virtual overload that takes a request.
 */
#pragma once

#include "platform/base/DateTime.h"
#include "sdk/iap/IInAppPurchase.h"
#include "sdk/json/JsonValue.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/Signal.h"

#include <optional>

namespace iap {

// Declared only, since they are just named in task types and signal parameters here; code that
// reads a result includes its full type itself.
class FetchProductsResult;
class FetchTransactionHistoryResult;
class InitializationResult;
struct CatalogEventArgs;

/// What a purchaser does for the facade: it keeps the catalog, buys, finishes and tells the outcomes through its
/// events. The overloads that only build a request are written here once.
class InAppPurchaserBase {
public:
    virtual ~InAppPurchaserBase() = default;

    // A handler must be ready for arguments without a transaction: InAppPurchaser raises several
    // of these events before it tests the pointer.
    sdk::Signal<const TransactionEventArgs&> PurchaseWarningOccurred;
    sdk::Signal<const TransactionEventArgs&> PurchaseCompleted;
    sdk::Signal<const TransactionEventArgs&> PurchaseFailed;
    sdk::Signal<const TransactionEventArgs&> PurchaseCancelled;
    sdk::Signal<const PurchaseRestoredEventArgs&> PurchaseRestored;
    sdk::Signal<const TransactionEventArgs&> PurchasePendingApprovalOccurred;
    /// The catalog views were replaced.
    sdk::Signal<const CatalogEventArgs&> CatalogUpdated;
    /// The store finished starting.
    sdk::Signal<> Initialized;

    virtual PurchasableItemList PurchasableItems() const = 0;
    virtual void SetPurchasableItems(PurchasableItemList items) = 0;
    virtual PurchasableItemMap PurchasableItemsById() const = 0;
    virtual void SetPurchasableItemsById(PurchasableItemMap items) = 0;
    // Purchase by product id looks its item up in this view alone, so a new catalog has to replace
    // it along with the other two.
    virtual PurchasableItemMap PurchasableItemsByProductId() const = 0;
    virtual void SetPurchasableItemsByProductId(PurchasableItemMap items) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetIsInitialized(bool initialized) = 0;

    /// When the catalog in use was made.
    platform::DateTime CatalogTimestamp() const { return catalogTimestamp; }
    void SetCatalogTimestamp(platform::DateTime timestamp) { catalogTimestamp = timestamp; }

    virtual sdk::Task<InitializationResult> Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void OnResume() = 0;
    virtual sdk::Task<FetchProductsResult> FetchProducts() = 0;
    sdk::Task<> Purchase(std::shared_ptr<PurchasableItem> item);
    // An override of this overload hides the others in the derived class unless it brings them
    // back with a using declaration.
    virtual sdk::Task<> Purchase(std::shared_ptr<PurchaseRequest> request) = 0;
    sdk::Task<> Purchase(std::shared_ptr<PurchasableItem> item, std::optional<sdk::JsonObject> metadata);
    sdk::Task<> Purchase(const std::string& productId);
    sdk::Task<> Purchase(const std::string& productId, std::optional<sdk::JsonObject> metadata);
    virtual sdk::Task<FetchTransactionHistoryResult> FetchTransactionHistory(TransactionHistoryRequest request) = 0;
    virtual void RestorePurchases() = 0;
    virtual void FinishTransaction(std::shared_ptr<Transaction> transaction) = 0;

private:
    platform::DateTime catalogTimestamp;
};

} // namespace iap
