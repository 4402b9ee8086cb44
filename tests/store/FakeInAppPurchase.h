/*
 * Stands in for the store's purchase library, so that a test decides when and how a purchase ends.
 * Code under test subscribes through the Add methods and asks to buy through `Purchase`, which
 * records the request and gives no answer. The outcome comes when the test raises one of the
 * public signals, usually with a transaction built by `transactionOfLastRequest`. `Initialize` is
 * the one call that raises a signal itself, with whatever `readiness` holds. The package class
 * hands out a single fake, so the test and the game work on the same object.
 */
#pragma once

#include "sdk/coroutines/Coroutine.h"
#include "sdk/iap/IInAppPurchase.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchasePackage.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/iap/PurchaseRequest.h"
#include "sdk/iap/Transaction.h"
#include "sdk/util/Signal.h"

namespace casino {

/// The purchase library as the game sees it, driven by the test: it sells what `items` holds, remembers what it was
/// asked to buy, and raises the outcome that the test chooses.
class FakeInAppPurchase : public iap::IInAppPurchase {
public:
    // The caller owns the returned subscription, and each Remove method resets that handle, so the
    // fake keeps no handler list beside the signals.
    sdk::Subscription AddOnReady(ReadyHandler handler) override { return ready.subscribe(std::move(handler)); }
    void RemoveOnReady(sdk::Subscription& s) override { s.reset(); }
    sdk::Subscription AddOnPurchaseWarning(TransactionHandler h) override { return warning.subscribe(std::move(h)); }
    void RemoveOnPurchaseWarning(sdk::Subscription& s) override { s.reset(); }
    sdk::Subscription AddOnPurchaseCompleted(TransactionHandler h) override
    {
        return completed.subscribe(std::move(h));
    }
    void RemoveOnPurchaseCompleted(sdk::Subscription& s) override { s.reset(); }
    sdk::Subscription AddOnPurchaseFailed(TransactionHandler h) override { return failed.subscribe(std::move(h)); }
    void RemoveOnPurchaseFailed(sdk::Subscription& s) override { s.reset(); }
    sdk::Subscription AddOnPurchaseCancelled(TransactionHandler h) override
    {
        return cancelled.subscribe(std::move(h));
    }
    void RemoveOnPurchaseCancelled(sdk::Subscription& s) override { s.reset(); }
    sdk::Subscription AddOnPurchaseRestored(RestoredHandler h) override { return restored.subscribe(std::move(h)); }
    void RemoveOnPurchaseRestored(sdk::Subscription& s) override { s.reset(); }
    // The handlers for pending approval, products and history are dropped and an empty
    // subscription is returned: there is no signal behind them that a test could raise.
    sdk::Subscription AddOnPurchasePendingApproval(TransactionHandler h) override { return {}; }
    void RemoveOnPurchasePendingApproval(sdk::Subscription& s) override { s.reset(); }
    sdk::Subscription AddOnGetProducts(ProductsHandler h) override { return {}; }
    void RemoveOnGetProducts(sdk::Subscription& s) override { s.reset(); }
    sdk::Subscription AddOnGetTransactionHistory(HistoryHandler h) override { return {}; }
    void RemoveOnGetTransactionHistory(sdk::Subscription& s) override { s.reset(); }

    platform::List<std::string> InvalidProductIds() const override { return {}; }
    // Returns `items` as it stands at the time of the call, so a test can exchange the list and
    // initialize again.
    iap::PurchasableItemList PurchasableItems() const override { return items; }
    // The two maps stay empty even when `items` is filled; an item can be found only by going
    // through `PurchasableItems`.
    iap::PurchasableItemMap PurchasableItemsById() const override { return {}; }
    iap::PurchasableItemMap PurchasableItemsByProductId() const override { return {}; }
    // True before `Initialize` and also when `readiness` holds a failure, so only the ready event
    // tells whether the start succeeded.
    bool IsInitialized() const override { return true; }

    sdk::Coroutine Initialize() override { return raiseReady(this); }
    sdk::Coroutine Destroy() override { return nothing(); }
    sdk::Coroutine OnResume() override { return nothing(); }
    sdk::Coroutine OnPause() override { return nothing(); }
    sdk::Coroutine GetProducts() override { return nothing(); }
    // This overload leaves no trace in `requests`; a test that counts requests sees only those
    // made with a `PurchaseRequest`.
    sdk::Coroutine Purchase(std::shared_ptr<iap::PurchasableItem> item) override { return nothing(); }
    sdk::Coroutine Purchase(std::shared_ptr<iap::PurchaseRequest> request) override
    {
        // Recorded before the coroutine is returned, so the request counts even if the caller
        // never runs the coroutine.
        requests.push_back(request);
        return nothing();
    }
    sdk::Coroutine GetTransactionHistory(iap::TransactionHistoryRequest request) override { return nothing(); }
    sdk::Coroutine RestorePurchases() override { return nothing(); }
    sdk::Coroutine FinishTransaction(std::shared_ptr<iap::Transaction> transaction) override
    {
        // Repeated calls for one transaction are all kept, which lets a test notice that a
        // purchase was finished twice.
        finished.push_back(transaction);
        return nothing();
    }

    /// A transaction of the last request, as the store would report it.
    std::shared_ptr<iap::Transaction> transactionOfLastRequest(const std::string& transactionId) const
    {
        auto transaction = std::make_shared<iap::Transaction>(
            nullptr, std::weak_ptr<iap::InAppPurchaser>(), nullptr, nullptr, nullptr, nullptr);
        transaction->TransactionId = transactionId;
        // With no request yet, the transaction carries its id but neither metadata nor an item.
        if (!requests.empty()) {
            const auto& request = requests.back();
            // The metadata goes back as it was sent, so the buyer finds its own reference in the
            // outcome.
            transaction->Metadata = request->Metadata;
            // The search runs to the end: of two items with the same product id the later one is
            // taken, and with no match the item stays unset.
            for (const auto& item : items) {
                if (item->ProductId == request->ProductId)
                    transaction->PurchasableItem = item;
            }
        }
        return transaction;
    }

    // Read when `Initialize` raises the event, so a test must change it before the start that
    // should see it.
    iap::OnReadyEventArgs readiness{.Status = iap::InAppPurchaseStatus::Success};
    iap::PurchasableItemList items;
    std::vector<std::shared_ptr<iap::PurchaseRequest>> requests;
    std::vector<std::shared_ptr<iap::Transaction>> finished;
    sdk::Signal<const iap::OnReadyEventArgs&> ready;
    sdk::Signal<const iap::TransactionEventArgs&> warning;
    sdk::Signal<const iap::TransactionEventArgs&> completed;
    sdk::Signal<const iap::TransactionEventArgs&> failed;
    sdk::Signal<const iap::TransactionEventArgs&> cancelled;
    sdk::Signal<const iap::PurchaseRestoredEventArgs&> restored;

private:
    // Static with an explicit pointer: the coroutine frame holds only that pointer, so the fake
    // must outlive it.
    static sdk::Coroutine raiseReady(FakeInAppPurchase* library)
    {
        library->ready.raise(library->readiness);
        co_return;
    }
    static sdk::Coroutine nothing() { co_return; }
};

/// Publishes a fake library in place of the real one.
class FakeInAppPurchasePackage : public iap::IInAppPurchasePackage {
public:
    std::shared_ptr<iap::IInAppPurchase> InAppPurchase() const override { return library; }
    std::shared_ptr<iap::InAppPurchaseSettings> Settings() const override { return nullptr; }
    void Dispose() override {}

    std::shared_ptr<FakeInAppPurchase> library = std::make_shared<FakeInAppPurchase>();
};

} // namespace casino
