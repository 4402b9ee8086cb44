/*
 * Tests the Amazon store through a running purchaser, and the simulation store on its own. The
 * Amazon fixture selects that store, starts the purchaser, waits for its first product fetch and
 * then clears the recorded billing calls, so each test sees only its own. The fetch test plays the
 * billing service by calling the store's callbacks with JSON replies, while the purchase test goes
 * through the purchaser and checks the events it raises.
 */
#include "sdk/iap/AmazonStore.h"
#include "sdk/iap/FetchStoreProductsResult.h"
#include "sdk/iap/SimulationStore.h"
#include "sdk/iap/StoreProduct.h"
#include "sdk/iap/TransactionFactory.h"
#include "sdk/json/Json.h"
#include "tests/sdk/iap/PurchaserFixture.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The second store of a purchaser that runs on a device of that store's maker.
class AmazonStoreTest : public InAppPurchaserTest {
public:
    AmazonStoreTest()
    {
        // Must be set before start(), which creates the purchaser with its store.
        settings->AndroidStoreOverride = AndroidStore::Amazon;
        start();
        EXPECT_TRUE(runUntil([&] { return !track->startingWith("get_products/succeed").empty(); }));
        // The cast gives null if the purchaser chose another kind of store; the fetch test asserts
        // on that first.
        store = std::dynamic_pointer_cast<AmazonStore>(purchaser->Store());
        StoreBilling::current().calls.clear();
    }

    // The number of product ids in each request, in the order they were made. The prefix
    // "getItemSkus " is 12 characters long, so the JSON list begins at index 12.
    std::vector<std::string> skuCalls() const
    {
        std::vector<std::string> sizes;
        for (const std::string& call : StoreBilling::current().calls) {
            if (call.starts_with("getItemSkus "))
                sizes.push_back(std::to_string(sdk::Json::Deserialize(call.substr(12)).as<sdk::JsonList>()->size()));
        }
        return sizes;
    }

    std::shared_ptr<AmazonStore> store;
};

TEST_F(AmazonStoreTest, ProductsAreAskedForInHundredsOneFetchAtATime)
{
    ASSERT_TRUE(store);
    std::vector<std::string> ids;
    // 250 ids need three requests: 100, 100 and 50.
    for (int i = 0; i < 250; ++i)
        ids.push_back("p" + std::to_string(i));
    const auto first = store->FetchProducts(ids);
    const auto second = store->FetchProducts({"store.coins5"});
    EXPECT_THAT(skuCalls(), ElementsAre("100", "100", "50"));
    const std::string batch = R"({"status": true, "products": [{"product_id": "p", "title": "t", "description": "d",
        "price": "$1"}]})";
    // Replies are matched to requests by count, not by content: the same text three times finishes
    // the fetch, and the repeated product is kept three times.
    store->OnGetProductsCallback(batch);
    store->OnGetProductsCallback(batch);
    EXPECT_FALSE(first.IsCompleted());
    store->OnGetProductsCallback(batch);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result().StoreProducts.count(), 3);
    // The waiting fetch asks only now.
    EXPECT_THAT(skuCalls(), ElementsAre("100", "100", "50", "1"));

    // An empty product list is treated like a missing one, and the error quotes the whole reply.
    store->OnGetProductsCallback(R"({"status": true, "products": []})");
    ASSERT_TRUE(runUntil([&] { return second.IsCompleted(); }));
    ASSERT_FALSE(second.Result().IsSuccessful());
    EXPECT_EQ(second.Result().ErrorInfo()->Message, R"(products was missing from: {"status": true, "products": []})");
}

TEST_F(AmazonStoreTest, APurchaseNamesItsReceiptUserAndTestModeAndIsFulfilled)
{
    // The test mode comes from this callback, and the transaction checked below must carry it.
    store->OnInitializationCallback(R"({"sandbox_mode": true})");
    ASSERT_TRUE(store->isSandbox());
    await(purchaser->Purchase("store.coins5"));
    ASSERT_TRUE(runUntil([&] { return !heard.empty(); }));
    ASSERT_THAT(heard, ElementsAre("completed store.coins5"));
    const auto bought = std::dynamic_pointer_cast<AmazonTransaction>(transactions[0]);
    ASSERT_TRUE(bought);
    EXPECT_THAT(bought->TransactionId, StartsWith("LOCAL."));
    EXPECT_THAT(bought->UserId, StartsWith("local-"));
    EXPECT_TRUE(bought->Sandbox);

    purchaser->FinishTransaction(bought);
    frames(2);
    // Finishing the transaction reports the receipt as fulfilled, after which the service no
    // longer lists the purchase as owned.
    EXPECT_THAT(StoreBilling::current().calls.back(),
        "consume {\"receipt_id\":\"" + bought->TransactionId + "\",\"fulfillment_result\":\"FULFILLED\"}");
    EXPECT_TRUE(StoreBilling::current().ownedPurchases().empty());

    // A refusal cancels, and the pending request goes with it.
    StoreBilling::current().outcome = ServiceOutcome::Cancel;
    await(purchaser->Purchase("store.coins5"));
    ASSERT_TRUE(runUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1], "cancelled store.coins5");
    EXPECT_TRUE(requests().requests().empty());
}

TEST_F(InAppPurchaserTest, TheSimulationStoreCompletesAtOnceWithoutAReceipt)
{
    // Uses the base fixture directly, so no Amazon store is involved.
    settings->IsPlayTest = true;
    start();
    const TransactionFactory factory(purchaser, queue, payments, purchaser->PendingRequests(), log, track, settings);
    SimulationStore simulation(purchaser, queue, std::make_shared<TransactionFactory>(factory), payments, settings);
    EXPECT_TRUE(simulation.Initialize().Result().IsSuccessful());
    simulation.Purchase(PurchaseRequest::CreateRequest("store.coins5"));
    // Checked without running any frames: the purchase has completed by the time Purchase returns.
    ASSERT_THAT(heard, ElementsAre("completed store.coins5"));
    EXPECT_EQ(transactions[0]->ReceiptData, "play_test");
    EXPECT_EQ(transactions[0]->TransactionId.size(), 36u);
    // The placeholder receipt must not be sent for validation.
    EXPECT_EQ(payments->validations, 0);
}

} // namespace
} // namespace iap
