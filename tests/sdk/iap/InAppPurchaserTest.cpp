/*
 * Runs InAppPurchaser against a scripted store, catalog and payments service, from the first
 * catalog to a finished transaction. A test sets the outcome on those doubles, calls the
 * purchaser, and then pumps frames or seconds until the answer arrives. Events gather in heard and
 * transactions, open requests are read through pendingIds, and counts and log entries are kept by
 * the recording services. The outcomes are shared state read while the purchaser runs, so they
 * must be set before the step they are meant to affect.
 */
#include "sdk/iap/InAppPurchaser.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Description.h"
#include "sdk/iap/GooglePlayStore.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchaseResults.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/Transaction.h"
#include "sdk/json/Json.h"
#include "sdk/tasks/Delay.h"
#include "tests/sdk/iap/PurchaserFixture.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace iap {

REGISTER_COMPONENT(StoreReplies, platform::Component);

// Defined outside the unnamed namespace below, because a member function has to be defined in a
// namespace that encloses its class.
void StoreReplies::describe(platform::Description<StoreReplies>& type)
{
    // Each string publishes a method under a name that differs from its C++ name, so renaming the
    // method must leave the string as it is.
    type.method("OnIAPInitializationCallback", &StoreReplies::initialized)
        .method("OnIAPGetProductsCallback", &StoreReplies::products)
        .method("OnIAPPurchaseCallback", &StoreReplies::purchased)
        .method("OnIAPRestorePurchaseCallback", &StoreReplies::restored);
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(InAppPurchaserTest, StartsEmptyThenMergesTheCatalogWithTheStoresDetails)
{
    start();
    // No frame has run since start, so this is the state before any answer has arrived, and the
    // default timestamp stands for having no catalog.
    EXPECT_THAT(purchaser->PurchasableItems(), IsEmpty());
    EXPECT_EQ(purchaser->CatalogTimestamp(), platform::DateTime());
    EXPECT_THAT(track->startingWith("initial_catalog"), ElementsAre("initial_catalog/load/no_catalog"));
    EXPECT_EQ(track->counts.front(), "initialize/started/1.12.1/1.0.0");
    int initialized = 0;
    // Subscribing after start is early enough, since initialization finishes only in later frames.
    const auto subscription = purchaser->Initialized.subscribe([&] { ++initialized; });

    ASSERT_TRUE(runUntil([&] { return purchaser->PurchasableItems().count() == 2; }));
    EXPECT_TRUE(purchaser->IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(queue->starts, 1);
    EXPECT_THAT(StoreBilling::current().calls, testing::Contains("getPurchases"));
    // The store sells one of the two: the other keeps the catalog's own price.
    const auto items = purchaser->PurchasableItemsByProductId();
    EXPECT_EQ(items.at("store.coins5")->Name, "Pile of Coins");
    EXPECT_EQ(items.at("store.coins10")->DisplayPrice, "$9.99");
    EXPECT_FALSE(items.at("store.coins10")->StoreInfo);
    EXPECT_THAT(track->startingWith("get_products/succeed"), ElementsAre("get_products/succeed/2/1/1"));
    // The merged catalog is written to the cache whole, including the product that the store does
    // not sell.
    ASSERT_TRUE(serializer->cached);
    EXPECT_EQ(serializer->cached->Items.size(), 2u);
}

TEST_F(InAppPurchaserTest, TheNewerOfTheCacheAndTheBuiltInCatalogIsUsed)
{
    const auto catalogOf = [](const char* id, platform::DateTime timestamp) {
        return CachedCatalog{{std::make_shared<PurchasableItem>(catalogProduct(id, id), nullptr)}, timestamp};
    };
    struct Case {
        std::optional<CachedCatalog> cached;
        std::optional<CachedCatalog> initial;
        const char* chosen;
        const char* count;
    };
    const platform::DateTime early(2025, 1, 1);
    const platform::DateTime late(2025, 6, 1);
    // The built-in catalog replaces the cache only when it is strictly newer: with both dated 1
    // January the cache wins. The count also tells whether there was a choice for the built-in
    // one, default_only without a cache and default_selected over an older cache. A cache that
    // stands alone is counted as cached_selected too.
    for (const Case& c : {Case{std::nullopt, catalogOf("built-in", early), "built-in", "default_only"},
             Case{catalogOf("cached", early), catalogOf("built-in", late), "built-in", "default_selected"},
             Case{catalogOf("cached", early), catalogOf("built-in", early), "cached", "cached_selected"},
             Case{catalogOf("cached", late), std::nullopt, "cached", "cached_selected"}}) {
        // A fetch that is never answered keeps a downloaded catalog from replacing the one chosen
        // at the start.
        catalog->pending = sdk::TaskCompletionSource<FetchCatalogProductsResult>();
        serializer->cached = c.cached;
        track->counts.clear();
        start(c.initial);
        EXPECT_EQ(purchaser->PurchasableItems().at(0)->Id, c.chosen);
        ASSERT_EQ(track->startingWith("initial_catalog").size(), 1u);
        EXPECT_TRUE(
            track->startingWith("initial_catalog")[0].starts_with(std::string("initial_catalog/load/") + c.count))
            << track->startingWith("initial_catalog")[0];
        // The next row starts again on the same fixture, so this purchaser is shut down first.
        purchaser->Dispose();
    }
}

TEST_F(InAppPurchaserTest, ACatalogKeepsOnlyTheFirstOfEachIdAndProductId)
{
    const auto item = [](const char* id, const char* productId) {
        return std::make_shared<PurchasableItem>(catalogProduct(id, productId), nullptr);
    };
    catalog->pending = sdk::TaskCompletionSource<FetchCatalogProductsResult>();
    // The first item is kept as a:p1. The second repeats ID a and the third repeats product ID p1,
    // so both are dropped, although each has one value not seen before. The fourth repeats neither
    // and is kept.
    start(CachedCatalog{{item("a", "p1"), item("a", "p2"), item("b", "p1"), item("c", "p3")}, platform::DateTime()});
    std::vector<std::string> ids;
    for (const auto& kept : purchaser->PurchasableItems())
        ids.push_back(kept->Id + ":" + kept->ProductId);
    EXPECT_THAT(ids, ElementsAre("a:p1", "c:p3"));
    EXPECT_EQ(purchaser->PurchasableItemsById().size(), 2u);
}

TEST_F(InAppPurchaserTest, TheStoreIsTriedAgainUntilItStarts)
{
    StoreBilling::current().connection = ServiceOutcome::Fail;
    start();
    seconds(2.5);
    // Two failures within 2.5 seconds show that the purchaser retries by itself, with no second
    // call to start.
    EXPECT_EQ(track->startingWith("initialize/failed").size(), 2u);
    ASSERT_EQ(log->sent.size(), 2u);
    EXPECT_EQ(log->sent[1].level, "warn");
    EXPECT_EQ(log->sent[1].entry.valueOr("code"), "initialization_failed");
    EXPECT_FALSE(purchaser->IsInitialized());

    // Changed while the purchaser is still retrying, so a later attempt picks it up.
    StoreBilling::current().connection = ServiceOutcome::Succeed;
    ASSERT_TRUE(runUntil([&] { return purchaser->IsInitialized(); }));
    EXPECT_EQ(track->startingWith("initialize/succeed").size(), 1u);
    // The queue is started once in all, so the failed attempts did not start it as well.
    EXPECT_EQ(queue->starts, 1);
}

TEST_F(InAppPurchaserTest, APaidPurchaseIsValidatedThenConsumedWhenFinished)
{
    start();
    ASSERT_TRUE(runUntil([&] { return purchaser->IsInitialized(); }));
    buy("store.coins5");
    ASSERT_THAT(heard, ElementsAre("completed store.coins5"));
    const TransactionPtr bought = transactions[0];
    EXPECT_EQ(payments->validations, 1);
    EXPECT_EQ(bought->State, Transaction::TransactionState::Completed);
    EXPECT_EQ(bought->PurchasableItem->Id, "coins_5");
    // A completed purchase is not yet a finished one. Its request stays pending and the store
    // still counts the product as owned until FinishTransaction is called.
    EXPECT_THAT(pendingIds(), ElementsAre(bought->RequestId));
    EXPECT_TRUE(StoreBilling::current().owns("store.coins5"));

    purchaser->FinishTransaction(bought);
    // The store's product is consumed and the request deleted over the following frames, not
    // necessarily inside the call.
    frames(2);
    EXPECT_THAT(pendingIds(), IsEmpty());
    EXPECT_FALSE(StoreBilling::current().owns("store.coins5"));
    // Both counts carry the request's ID, which ties the end of finishing to its beginning.
    EXPECT_THAT(track->startingWith("finishPurchase"),
        ElementsAre("finishPurchase/initiated/store.coins5 @" + bought->RequestId,
            "finishPurchase/completed/store.coins5 @" + bought->RequestId));
}

TEST_F(InAppPurchaserTest, OnlyAnExplicitRejectionStopsAPurchase)
{
    start();
    ASSERT_TRUE(runUntil([&] { return purchaser->IsInitialized(); }));
    // A rejection takes both parts of this answer, success being true and the action. The later
    // answer that also says reject, but with success false, does not stop its purchase.
    payments->screenAnswer = [] {
        return sdk::Tasks::FromResult(
            InAppPurchaseServiceResult(sdk::JsonObject{{"success", true}, {"action", "REJECT"}}));
    };
    expectError("Risk rejected transactions.  Response = {\"success\":true,\"action\":\"REJECT\"}");
    buy("store.coins5");
    ASSERT_THAT(heard, ElementsAre("failed store.coins5"));
    EXPECT_EQ(transactions[0]->Error, Transaction::TransactionError::RiskScreenFailed);
    EXPECT_EQ(transactions[0]->ErrorMessage, "Risk rejected transactions");
    // The rejected purchase leaves no request behind and never reaches the store, yet it is
    // reported to the payments service as a failure.
    EXPECT_THAT(pendingIds(), IsEmpty());
    EXPECT_THAT(StoreBilling::current().calls, testing::Not(testing::Contains(testing::StartsWith("purchase"))));
    EXPECT_EQ(payments->reportedFailures, std::vector<std::string>{"store.coins5"});

    // A screen that says no but failed itself, or that faulted, lets the purchase through.
    payments->screenAnswer = [] {
        return sdk::Tasks::FromResult(
            InAppPurchaseServiceResult(sdk::JsonObject{{"success", false}, {"action", "reject"}}));
    };
    buy("store.coins5");
    EXPECT_EQ(heard.back(), "completed store.coins5");
    // Finishing consumes the product and clears its request, so the next purchase of the same
    // product starts afresh.
    purchaser->FinishTransaction(transactions.back());
    frames(2);
    payments->screenAnswer = [] {
        // The fault travels inside the returned task, so it surfaces when the purchaser looks at
        // the result and not at the call.
        return sdk::Tasks::FromException<InAppPurchaseServiceResult>(sdk::Exception("risk is down"));
    };
    allowError("risk is down");
    buy("store.coins5");
    EXPECT_EQ(heard.back(), "completed store.coins5");
    // The entry is searched for among all that were sent, so the test does not depend on its
    // position.
    bool loggedScreenFault = false;
    for (const auto& sent : log->sent)
        loggedScreenFault |= sent.entry.valueOr("screen_task") == "exception";
    EXPECT_TRUE(loggedScreenFault);
}

TEST_F(InAppPurchaserTest, ASecondPurchaseOfAPendingProductReusesItsRequest)
{
    StoreBilling::current().outcome = ServiceOutcome::Cancel;
    start();
    ASSERT_TRUE(runUntil([&] { return purchaser->IsInitialized(); }));
    // The first is still open when the second is asked for: the store has not answered yet.
    await(purchaser->Purchase("store.coins5"));
    const std::string first = pendingIds().at(0);
    await(purchaser->Purchase("store.coins5"));
    // Two purchases were asked for, but the list still holds the one request made by the first.
    EXPECT_THAT(pendingIds(), ElementsAre(first));
    EXPECT_EQ(track->startingWith("purchase/initiated").size(), 2u);
    // The second attempt is counted, but not under the first request's ID, even though that
    // request is the one that stays pending.
    EXPECT_NE(track->startingWith("purchase/initiated")[1], "purchase/initiated/store.coins5/1.0.0 @" + first);
}

TEST_F(InAppPurchaserTest, FinishingAnOlderPurchaseNeverDeletesANewerRequest)
{
    start();
    ASSERT_TRUE(runUntil([&] { return purchaser->IsInitialized(); }));
    // A purchase that the store fails keeps its request, unlike one rejected by the risk screen,
    // and that is how two requests for one product come to exist.
    StoreBilling::current().outcome = ServiceOutcome::Fail;
    buy("store.coins5");
    const TransactionPtr older = transactions.back();
    ASSERT_EQ(heard.back(), "failed store.coins5");
    StoreBilling::current().outcome = ServiceOutcome::Succeed;
    buy("store.coins5");
    const TransactionPtr newer = transactions.back();
    ASSERT_EQ(heard.back(), "completed store.coins5");
    // The list has the newer request first.
    ASSERT_THAT(pendingIds(), ElementsAre(newer->RequestId, older->RequestId));

    // Both requests are for store.coins5, so finishing has to delete by request ID. A lookup by
    // product alone could hit the newer request, which comes first in the list, and lose a
    // purchase that is still open.
    purchaser->FinishTransaction(older);
    frames(2);
    EXPECT_THAT(pendingIds(), ElementsAre(newer->RequestId));
    purchaser->FinishTransaction(newer);
    frames(2);
    EXPECT_THAT(pendingIds(), IsEmpty());
}

TEST_F(InAppPurchaserTest, AStoreThatDoesNotStartInTimeFailsThePurchaseButKeepsItsRequest)
{
    StoreBilling::current().connection = ServiceOutcome::Cancel;
    start();
    // Asked for before the store has started, so the purchase waits. The task is kept and not
    // awaited here, because the test itself must move time past the limit.
    const auto started = purchaser->Purchase("store.coins5");
    seconds(16);
    ASSERT_THAT(heard, ElementsAre("failed store.coins5"));
    EXPECT_EQ(transactions[0]->Error, Transaction::TransactionError::NotInitialized);
    EXPECT_EQ(transactions[0]->ErrorMessage, "Store init timed out.");
    // The request survives the timeout, and the task still ends, with the failure told through the
    // event.
    EXPECT_EQ(pendingIds().size(), 1u);
    EXPECT_TRUE(started.IsCompleted());
}

TEST_F(InAppPurchaserTest, OneFetchAtATimeAndACatalogFaultKeepsTheItems)
{
    catalog->pending = sdk::TaskCompletionSource<FetchCatalogProductsResult>();
    start();
    const auto first = purchaser->FetchProducts();
    // A second call during a fetch returns the very same task, and the catalog is asked only once.
    EXPECT_EQ(purchaser->FetchProducts(), first);
    EXPECT_EQ(catalog->requests, 1);
    catalog->pending->SetResult(FetchCatalogProductsResult(catalog->products, catalog->timestamp));
    // Cleared after answering, so later fetches are answered from the double's other fields and do
    // not wait on this source.
    catalog->pending.reset();
    EXPECT_EQ(await(first).PurchasableItems.size(), 2u);
    EXPECT_EQ(timesLogged("Starting delay for refresh catalog"), 1);

    // Asking now cancels the waiting refresh.
    catalog->fault = true;
    allowError("Error occured fetching catalog products");
    allowError("no catalog today");
    const FetchProductsResult failed = await(purchaser->FetchProducts());
    EXPECT_EQ(timesLogged("Canceling future request to refresh the catalog"), 1);
    ASSERT_FALSE(failed.IsSuccessful());
    EXPECT_EQ(failed.ErrorInfo()->Error, FetchProductsError::FetchCatalogFailed);
    // The failed fetch reports its error to the caller but leaves the two items from the last good
    // catalog in place.
    EXPECT_EQ(purchaser->PurchasableItems().count(), 2);
    EXPECT_EQ(track->startingWith("get_products/failed/catalog_products_exception").size(), 1u);

    // The refresh comes after its delay.
    catalog->fault = false;
    const int before = catalog->requests;
    // A failed fetch schedules a refresh as well, and the extra second carries the clock past its
    // delay. Exactly one more request shows that the refresh canceled earlier did not also run.
    seconds(settings->RefreshCatalogDelay.totalSeconds() + 1);
    EXPECT_EQ(catalog->requests, before + 1);
}

TEST_F(InAppPurchaserTest, AHandlersFaultIsReportedAndTheCountStillMade)
{
    start();
    ASSERT_TRUE(runUntil([&] { return purchaser->IsInitialized(); }));
    const auto throwing = purchaser->PurchaseCompleted.subscribe(
        [](const TransactionEventArgs&) { throw std::runtime_error("the handler broke"); });
    expectError("An error occurred at onPurchaseCompleted callback. ErrorMessage=the handler broke");
    allowError("the handler broke");
    await(purchaser->Purchase("store.coins5"));
    // Awaiting Purchase is not enough, since the completed count may follow in a later frame. Its
    // arrival shows that the throwing handler did not prevent it.
    ASSERT_TRUE(runUntil([&] { return !track->startingWith("purchase/completed").empty(); }));
    bool reported = false;
    for (const auto& sent : log->sent)
        reported |= sent.entry.valueOr("code") == "purchase_completed_event_exception";
    EXPECT_TRUE(reported);
}

TEST_F(InAppPurchaserTest, TheHistoryKeepsTheRecordsThatRead)
{
    // Three entries, of which two are kept. The number 7 is not an object and is skipped. The
    // record t2 has no product ID and a date in a form that is not read, so it stays with a
    // default date. One bad entry therefore does not cost the rest of the history.
    payments->history = InAppPurchaseServiceResult(sdk::Json::tryDeserializeObject(R"({"transaction_history": [
            {"transaction_identifier": "t1", "product_id": "p1", "os": "android", "occurred_at": "2016-03-01T12:00:00Z"},
            7,
            {"transaction_identifier": "t2", "occurred_at": "2016-03-01 12:00"}]})"));
    // The catalog is left unanswered, so the history is read without waiting for products.
    catalog->pending = sdk::TaskCompletionSource<FetchCatalogProductsResult>();
    start();
    const FetchTransactionHistoryResult history = await(purchaser->FetchTransactionHistory({}));
    ASSERT_EQ(history.TransactionsHistory.count(), 2);
    EXPECT_EQ(history.TransactionsHistory[0].TransactionId, "t1");
    EXPECT_EQ(history.TransactionsHistory[0].TransactionDate, platform::DateTime(2016, 3, 1, 12));
    EXPECT_EQ(history.TransactionsHistory[1].TransactionDate, platform::DateTime());

    // A response without the list is a failure with a message, not an empty history.
    payments->history = InAppPurchaseServiceResult(sdk::JsonObject{{"status", true}});
    const FetchTransactionHistoryResult missing = await(purchaser->FetchTransactionHistory({}));
    ASSERT_FALSE(missing.IsSuccessful());
    EXPECT_EQ(missing.ErrorInfo()->Message, "History list could not be found in response");
}

} // namespace
} // namespace iap
