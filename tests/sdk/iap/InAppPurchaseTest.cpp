/*
 * Drives the InAppPurchase facade over a scripted purchaser and checks the events, counts and log
 * entries it makes of the purchaser's results. A test sets the result on the purchaser, runs the
 * facade's coroutine to its end, then compares what the fixture's handlers wrote down in order.
 * The track and log services are shared with the facade, so a test reads them directly afterwards.
 */
#include "sdk/iap/InAppPurchase.h"
#include "sdk/coroutines/Coroutine.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchaseResults.h"
#include "sdk/iap/InAppPurchaserBase.h"
#include "sdk/tasks/QTaskExtensions.h"
#include "tests/sdk/iap/PurchaserTestDoubles.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using testing::ElementsAre;

/// A purchaser whose start-up and product fetch answer as a test says.
class ScriptedPurchaser : public InAppPurchaserBase {
public:
    PurchasableItemList PurchasableItems() const override { return items; }
    void SetPurchasableItems(PurchasableItemList newItems) override { items = std::move(newItems); }
    // The lookups by ID stay empty whatever items holds, so a test that depends on them cannot use
    // this class.
    PurchasableItemMap PurchasableItemsById() const override { return {}; }
    void SetPurchasableItemsById(PurchasableItemMap) override {}
    PurchasableItemMap PurchasableItemsByProductId() const override { return {}; }
    void SetPurchasableItemsByProductId(PurchasableItemMap) override {}
    // True even before Initialize, so it says nothing about whether a start succeeded.
    bool IsInitialized() const override { return true; }
    void SetIsInitialized(bool) override {}
    // The task is already complete when returned, and the field is read on each call, so a test
    // can change the outcome between two runs of one facade.
    sdk::Task<InitializationResult> Initialize() override { return sdk::Tasks::FromResult(initialization); }
    void Dispose() override { ++disposals; }
    void OnResume() override {}
    sdk::Task<FetchProductsResult> FetchProducts() override { return sdk::Tasks::FromResult(fetch); }
    using InAppPurchaserBase::Purchase;
    // This override would hide the base class's other Purchase overloads without the using
    // declaration above it.
    sdk::Task<> Purchase(std::shared_ptr<PurchaseRequest>) override { return sdk::Tasks::CompletedTask(); }
    sdk::Task<FetchTransactionHistoryResult> FetchTransactionHistory(TransactionHistoryRequest) override
    {
        return sdk::Tasks::FromResult(FetchTransactionHistoryResult());
    }
    void RestorePurchases() override {}
    void FinishTransaction(std::shared_ptr<Transaction>) override {}

    PurchasableItemList items;
    InitializationResult initialization;
    FetchProductsResult fetch;
    int disposals = 0;
};

// Subscribes to both events before the test body runs and records each as kind, status and message
// in one list, so order and text are checked together. An empty message still leaves the
// separating space, which is why a success reads "ready Success " with a blank at the end.
class InAppPurchaseTest : public casino::SceneTest {
public:
    InAppPurchaseTest()
    {
        purchaser->items = {std::make_shared<PurchasableItem>("store.coins5")};
        keep.push_back(facade.AddOnReady([this](const OnReadyEventArgs& args) {
            heard.push_back("ready " + platform::enumName(args.Status) + " " + args.ErrorMessage);
        }));
        keep.push_back(facade.AddOnGetProducts([this](const GetProductsEventArgs& args) {
            heard.push_back("products " + platform::enumName(args.Status) + " " + args.ErrorMessage);
        }));
    }

    void run(sdk::Coroutine routine)
    {
        const sdk::Task<> task = sdk::QTaskExtensions::RunEngineCoroutine(routine);
        // ASSERT_TRUE returns from this helper only, so after a timeout the calling test still
        // goes on to its own checks.
        ASSERT_TRUE(runUntil([&] { return task.IsCompleted(); }));
    }

    std::shared_ptr<ScriptedPurchaser> purchaser = std::make_shared<ScriptedPurchaser>();
    std::shared_ptr<RecordingTrackService> track = std::make_shared<RecordingTrackService>();
    std::shared_ptr<RecordingLogService> log = std::make_shared<RecordingLogService>();
    // Declared after the three services because members are built in declaration order and the
    // facade takes them in its constructor.
    InAppPurchase facade{purchaser, track, log};
    std::vector<sdk::Subscription> keep;
    std::vector<std::string> heard;
};

TEST_F(InAppPurchaseTest, AStartTellsTheProductsBeforeTheLibraryIsReady)
{
    // An ID the store does not know is reported beside the products and does not make the start
    // fail.
    purchaser->initialization = InitializationResult(FetchProductsResult(purchaser->items, {"store.gone"}));
    run(facade.Initialize());
    EXPECT_THAT(heard, ElementsAre("products Success ", "ready Success "));
    EXPECT_THAT(facade.InvalidProductIds(), ElementsAre("store.gone"));
    EXPECT_THAT(track->counts, ElementsAre("initialize/event/Success/Success"));
}

TEST_F(InAppPurchaseTest, EachFailedStartHasItsOwnEvents)
{
    struct Case {
        InitializationResult result;
        std::vector<std::string> events;
    };
    const FetchProductsResult storeFailed(FetchProductsError::FetchStoreProductsFailed, {});
    const FetchProductsResult catalogFailed(FetchProductsError::FetchCatalogFailed, {});
    const std::string check = "Check Catalog and Store to make sure products are setup properly.";
    // One initialization error leads to two ready statuses, picked by the nested fetch error:
    // FetchStoreProductsFailed gives GetStoreProductFailure, and FetchCatalogFailed gives
    // ProductsNotFound. Both tell ready before products, the reverse of a successful start. A
    // store failure raises ready alone, and a null session raises nothing.
    for (const Case& c : {
             Case{InitializationResult(InitializationError::NullSession, FetchProductsResult()), {}},
             Case{InitializationResult(InitializationError::FetchProductsFailed, storeFailed),
                 {"ready GetStoreProductFailure " + check, "products Failed Fetching products failed"}},
             Case{InitializationResult(InitializationError::FetchProductsFailed, catalogFailed),
                 {"ready ProductsNotFound " + check, "products Failed Fetching products failed"}},
             Case{InitializationResult(InitializationError::StoreInitializationFailed, FetchProductsResult()),
                 {"ready InitializationError Native initialization Error"}},
         }) {
        // One facade serves all the rows, so events of the row before must be dropped first.
        heard.clear();
        purchaser->initialization = c.result;
        run(facade.Initialize());
        EXPECT_EQ(heard, c.events);
    }
}

TEST_F(InAppPurchaseTest, AFetchFailureNamesItsCause)
{
    purchaser->fetch = FetchProductsResult(FetchProductsError::FetchingProductsAlreadyInProgress, {});
    run(facade.GetProducts());
    purchaser->fetch = FetchProductsResult(FetchProductsError::FetchCatalogFailed, {});
    run(facade.GetProducts());
    // Here a missing catalog gives the products event the status ProductsNotFound, whereas the
    // same fetch error during a start gives Failed. Neither request raises a ready event.
    EXPECT_THAT(heard,
        ElementsAre("products Failed Can only service a single GetProducts request at a time",
            "products ProductsNotFound Catalog Product is empty"));
}

TEST_F(InAppPurchaseTest, AThrowingHandlerIsContainedAndReadinessStillCounted)
{
    const auto broken = facade.AddOnReady([](const OnReadyEventArgs&) { throw std::runtime_error("listener broke"); });
    expectError("Error occurred at onReady callback. ErrorMessage=listener broke");
    purchaser->initialization = InitializationResult(FetchProductsResult(purchaser->items));
    run(facade.Initialize());
    // Must hold before the entry at index 0 is read.
    ASSERT_EQ(log->sent.size(), 1u);
    EXPECT_EQ(log->sent[0].entry.valueOr("code"), "ready_event_exception");
    // The readiness count is still made once, so the handler's exception does not cut the start
    // short.
    EXPECT_EQ(track->counts.size(), 1u);
}

TEST_F(InAppPurchaseTest, PurchaseEventsAreThePurchasersOwnAndNeedOne)
{
    int completed = 0;
    sdk::Subscription subscription = facade.AddOnPurchaseCompleted([&](const TransactionEventArgs&) { ++completed; });
    // Raised on the purchaser, not on the facade: the handler hears it because the facade
    // subscribes it to the purchaser's own event. The second raise, after removal, must leave the
    // count at 1.
    purchaser->PurchaseCompleted.raise(TransactionEventArgs{});
    facade.RemoveOnPurchaseCompleted(subscription);
    purchaser->PurchaseCompleted.raise(TransactionEventArgs{});
    EXPECT_EQ(completed, 1);

    // Without a purchaser, subscribing logs an error and returns a subscription that tests false,
    // while the two queries answer with an empty list and false.
    InAppPurchase orphan(nullptr, track, log);
    expectError("Cannot subscribe to event when InAppPurchaser is null.");
    EXPECT_FALSE(orphan.AddOnPurchaseFailed([](const TransactionEventArgs&) {}));
    EXPECT_TRUE(orphan.PurchasableItems().empty());
    EXPECT_FALSE(orphan.IsInitialized());
}

} // namespace
} // namespace iap
