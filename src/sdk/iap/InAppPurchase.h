/*
 * Declares the purchase facade, which combines a shared purchaser with optional tracking and
 * remote logging. Commands and catalog queries go to the purchaser, while results come back
 * through two sets of signals: three owned here and the rest owned by the purchaser. Callers
 * subscribe first, keep the returned subscription, and then run Initialize before relying on
 * products.
 */
#pragma once

#include "sdk/iap/IInAppPurchase.h"

namespace sdk {
class ITrackService;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

// A declaration is enough because the header holds the purchaser only through a shared_ptr; code
// that calls into it must include the full type.
class InAppPurchaserBase;

/// The facade through which the game drives purchases. It starts nothing itself: the purchaser does the work, and
/// the facade turns its results into the game's events, containing what a handler throws.
class InAppPurchase : public IInAppPurchase {
public:
    // The tracking and log services may be null. A null purchaser is tolerated by the
    // subscriptions and the catalog queries, but routines such as Initialize and Purchase
    // dereference it.
    InAppPurchase(std::shared_ptr<InAppPurchaserBase> inAppPurchaser, std::shared_ptr<sdk::ITrackService> trackService,
        std::shared_ptr<sdk::remotelog::ILogService> logService);

    // Keep the returned subscription: it is what the matching Remove method resets, and the
    // handler itself is not accepted for removal.
    sdk::Subscription AddOnReady(ReadyHandler handler) override;
    void RemoveOnReady(sdk::Subscription& subscription) override;
    sdk::Subscription AddOnPurchaseWarning(TransactionHandler handler) override;
    void RemoveOnPurchaseWarning(sdk::Subscription& subscription) override;
    sdk::Subscription AddOnPurchaseCompleted(TransactionHandler handler) override;
    void RemoveOnPurchaseCompleted(sdk::Subscription& subscription) override;
    sdk::Subscription AddOnPurchaseFailed(TransactionHandler handler) override;
    void RemoveOnPurchaseFailed(sdk::Subscription& subscription) override;
    sdk::Subscription AddOnPurchaseCancelled(TransactionHandler handler) override;
    void RemoveOnPurchaseCancelled(sdk::Subscription& subscription) override;
    sdk::Subscription AddOnPurchaseRestored(RestoredHandler handler) override;
    void RemoveOnPurchaseRestored(sdk::Subscription& subscription) override;
    sdk::Subscription AddOnPurchasePendingApproval(TransactionHandler handler) override;
    void RemoveOnPurchasePendingApproval(sdk::Subscription& subscription) override;
    sdk::Subscription AddOnGetProducts(ProductsHandler handler) override;
    void RemoveOnGetProducts(sdk::Subscription& subscription) override;
    sdk::Subscription AddOnGetTransactionHistory(HistoryHandler handler) override;
    void RemoveOnGetTransactionHistory(sdk::Subscription& subscription) override;

    // Returns a copy, which is empty until an Initialize succeeds. GetProducts does not refresh
    // it.
    platform::List<std::string> InvalidProductIds() const override { return invalidProductIds; }
    PurchasableItemList PurchasableItems() const override;
    PurchasableItemMap PurchasableItemsById() const override;
    PurchasableItemMap PurchasableItemsByProductId() const override;
    // False when there is no purchaser, otherwise the purchaser's own answer.
    bool IsInitialized() const override;

    sdk::Coroutine Initialize() override;
    sdk::Coroutine Destroy() override;
    sdk::Coroutine OnResume() override;
    sdk::Coroutine OnPause() override;
    sdk::Coroutine GetProducts() override;
    // The two overloads differ only in the pointer type, so a bare nullptr argument is ambiguous.
    sdk::Coroutine Purchase(std::shared_ptr<PurchasableItem> item) override;
    sdk::Coroutine Purchase(std::shared_ptr<PurchaseRequest> request) override;
    sdk::Coroutine GetTransactionHistory(TransactionHistoryRequest request) override;
    sdk::Coroutine RestorePurchases() override;
    sdk::Coroutine FinishTransaction(std::shared_ptr<Transaction> transaction) override;

private:
    // Defined in the source file, so it can be instantiated only there; a use from another source
    // file would not link.
    template <typename Args>
    sdk::Subscription forward(const char* event, sdk::Signal<const Args&>& (*signalOf)(InAppPurchaserBase&),
        std::function<void(const Args&)> handler);
    void unsubscribe(const char* event, sdk::Subscription& subscription);

    // The three raise methods contain handler exceptions, so raise these signals through them and
    // not directly.
    void raiseOnReady(const OnReadyEventArgs& args);
    void raiseOnGetProducts(const GetProductsEventArgs& args);
    void raiseOnGetTransactionHistory(const GetTransactionHistoryEventArgs& args);
    void reportHandlerFault(const std::string& code, const std::string& message);

    // May be null; it is checked before use, as is the log service below.
    std::shared_ptr<sdk::ITrackService> trackService;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    // These three signals belong to the facade because their arguments are built here from task
    // results.
    sdk::Signal<const OnReadyEventArgs&> OnReady;
    sdk::Signal<const GetProductsEventArgs&> OnGetProducts;
    sdk::Signal<const GetTransactionHistoryEventArgs&> OnGetTransactionHistory;
    // Set only by the constructor, so handlers attached through forward stay with the same
    // purchaser for the facade's lifetime.
    std::shared_ptr<InAppPurchaserBase> inAppPurchaser;
    // Replaced as a whole by each successful Initialize.
    platform::List<std::string> invalidProductIds;
};

} // namespace iap
