#pragma once

#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"
#include "sdk/coroutines/Coroutine.h"
#include "sdk/util/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace iap {

class PurchasableItem;
class PurchaseRequest;
class Transaction;
struct GetProductsEventArgs;
struct GetTransactionHistoryEventArgs;
struct OnReadyEventArgs;
struct PurchaseRestoredEventArgs;
struct TransactionEventArgs;
struct TransactionHistoryRequest;

/// The catalog in the catalog's order, and the same items looked up by item id or by store product id. Each is
/// replaced whole when the catalog changes, so a copy stays a consistent snapshot.
using PurchasableItemList = platform::List<std::shared_ptr<PurchasableItem>>;
using PurchasableItemMap = platform::OrderedMap<std::string, std::shared_ptr<PurchasableItem>>;

/// How the game drives purchases: it starts the library, buys, finishes what it has granted and listens to the
/// outcomes. The operations are routines for the SDK's routine runner; what they find out arrives as events.
///
/// Adding a handler gives the subscription that keeps it; hand that to the matching remove, or drop it, to take the
/// handler off. Handlers run on the main thread, inside the call that raises them, and a handler's exception never
/// reaches the library.
class IInAppPurchase {
public:
    using ReadyHandler = std::function<void(const OnReadyEventArgs&)>;
    using TransactionHandler = std::function<void(const TransactionEventArgs&)>;
    using RestoredHandler = std::function<void(const PurchaseRestoredEventArgs&)>;
    using ProductsHandler = std::function<void(const GetProductsEventArgs&)>;
    using HistoryHandler = std::function<void(const GetTransactionHistoryEventArgs&)>;

    virtual ~IInAppPurchase() = default;

    /// Once after Initialize, with the library's status.
    [[nodiscard]] virtual sdk::Subscription AddOnReady(ReadyHandler handler) = 0;
    virtual void RemoveOnReady(sdk::Subscription& subscription) = 0;
    /// A transaction that the store or its validation flagged, without ending it.
    [[nodiscard]] virtual sdk::Subscription AddOnPurchaseWarning(TransactionHandler handler) = 0;
    virtual void RemoveOnPurchaseWarning(sdk::Subscription& subscription) = 0;
    /// A validated purchase: grant the goods, then call FinishTransaction with its transaction.
    [[nodiscard]] virtual sdk::Subscription AddOnPurchaseCompleted(TransactionHandler handler) = 0;
    virtual void RemoveOnPurchaseCompleted(sdk::Subscription& subscription) = 0;
    [[nodiscard]] virtual sdk::Subscription AddOnPurchaseFailed(TransactionHandler handler) = 0;
    virtual void RemoveOnPurchaseFailed(sdk::Subscription& subscription) = 0;
    [[nodiscard]] virtual sdk::Subscription AddOnPurchaseCancelled(TransactionHandler handler) = 0;
    virtual void RemoveOnPurchaseCancelled(sdk::Subscription& subscription) = 0;
    [[nodiscard]] virtual sdk::Subscription AddOnPurchaseRestored(RestoredHandler handler) = 0;
    virtual void RemoveOnPurchaseRestored(sdk::Subscription& subscription) = 0;
    /// The purchase waits for someone's approval, such as a parent's.
    [[nodiscard]] virtual sdk::Subscription AddOnPurchasePendingApproval(TransactionHandler handler) = 0;
    virtual void RemoveOnPurchasePendingApproval(sdk::Subscription& subscription) = 0;
    /// After Initialize and after each GetProducts.
    [[nodiscard]] virtual sdk::Subscription AddOnGetProducts(ProductsHandler handler) = 0;
    virtual void RemoveOnGetProducts(sdk::Subscription& subscription) = 0;
    [[nodiscard]] virtual sdk::Subscription AddOnGetTransactionHistory(HistoryHandler handler) = 0;
    virtual void RemoveOnGetTransactionHistory(sdk::Subscription& subscription) = 0;

    /// The store product ids that the last successful Initialize found no product for.
    virtual platform::List<std::string> InvalidProductIds() const = 0;
    virtual PurchasableItemList PurchasableItems() const = 0;
    virtual PurchasableItemMap PurchasableItemsById() const = 0;
    virtual PurchasableItemMap PurchasableItemsByProductId() const = 0;
    /// True once the device's store has started.
    virtual bool IsInitialized() const = 0;

    /// Raises OnGetProducts and OnReady, or only OnReady when it failed.
    virtual sdk::Coroutine Initialize() = 0;
    virtual sdk::Coroutine Destroy() = 0;
    virtual sdk::Coroutine OnResume() = 0;
    virtual sdk::Coroutine OnPause() = 0;
    /// Fetches the catalog and the store's details again, and raises OnGetProducts.
    virtual sdk::Coroutine GetProducts() = 0;
    /// Ends once the purchase has been handed on; the outcome arrives as a purchase event.
    virtual sdk::Coroutine Purchase(std::shared_ptr<PurchasableItem> item) = 0;
    virtual sdk::Coroutine Purchase(std::shared_ptr<PurchaseRequest> request) = 0;
    /// Raises OnGetTransactionHistory.
    virtual sdk::Coroutine GetTransactionHistory(TransactionHistoryRequest request) = 0;
    /// The store reports what the player owns again, as ordinary purchases.
    virtual sdk::Coroutine RestorePurchases() = 0;
    /// Acknowledges a completed purchase to the store once its goods are granted, and forgets its request.
    virtual sdk::Coroutine FinishTransaction(std::shared_ptr<Transaction> transaction) = 0;
};

} // namespace iap
