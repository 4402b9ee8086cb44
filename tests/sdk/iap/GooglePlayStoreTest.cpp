/*
 * Feeds a Google Play store the JSON replies its plug-in would send and checks what the purchaser
 * makes of them. The fixture starts a purchaser, waits until it is ready and takes its store. From
 * then on a test calls the store's callbacks directly, with text built by reply and record, and
 * waits for the resulting transaction, queue entry or task. The remaining tests cover product
 * details, error texts and how overlapping or failed starts behave.
 */
#include "sdk/iap/GooglePlayStore.h"
#include "sdk/iap/FetchStoreProductsResult.h"
#include "sdk/iap/StoreProduct.h"
#include "sdk/json/Json.h"
#include "tests/sdk/iap/PurchaserFixture.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The store of a started purchaser, fed the plug-in's replies by hand.
class GooglePlayStoreTest : public InAppPurchaserTest {
public:
    GooglePlayStoreTest()
    {
        start();
        // Being initialized is not enough: the items arrive separately, and purchases are matched
        // to them. EXPECT is used because the ASSERT macros return from the function and cannot
        // stand in a constructor.
        EXPECT_TRUE(runUntil([&] { return purchaser->IsInitialized() && purchaser->PurchasableItems().count() == 2; }));
        store = std::dynamic_pointer_cast<GooglePlayStore>(purchaser->Store());
    }

    /// A purchase reply with a purchase record.
    static std::string reply(int resultCode, int responseCode, sdk::JsonObject record, bool status = true)
    {
        // The purchase record is serialized first and stored as a string, so the reply is JSON
        // inside JSON and the store has to parse twice.
        return sdk::Json::Serialize(sdk::JsonObject{{"status", status}, {"RESULT_CODE", resultCode},
            {"RESPONSE_CODE", responseCode}, {"INAPP_PURCHASE_DATA", sdk::Json::Serialize(record)}});
    }

    static sdk::JsonObject record(const std::string& orderId, const std::string& productId = "store.coins5")
    {
        // The time is in milliseconds and too large for 32 bits. The trailing 999 shows that the
        // fraction is cut: the transaction is dated 2017-07-14T02:40:00Z, not one second later.
        return {{"orderId", orderId}, {"productId", productId}, {"purchaseTime", int64_t{1'500'000'000'999}},
            {"purchaseState", 0}, {"purchaseToken", "token-1"}};
    }

    // Delivers a reply and waits until the list of transactions grows, so each call returns the
    // transaction of its own reply. If none has ever arrived it gives null, because back() on an
    // empty list is undefined.
    TransactionPtr answer(const std::string& text)
    {
        const size_t before = transactions.size();
        store->OnPurchaseCallback(text);
        EXPECT_TRUE(runUntil([&] { return transactions.size() > before; }));
        return transactions.empty() ? nullptr : transactions.back();
    }

    std::shared_ptr<GooglePlayStore> store;
};

TEST_F(GooglePlayStoreTest, EachReplyEndsAsTheStoreMeantIt)
{
    // A purchase needs result code -1, response code 0 and a record whose purchaseState is 0.
    const TransactionPtr bought = answer(reply(-1, 0, record("order-1")));
    EXPECT_EQ(bought->State, Transaction::TransactionState::Completed);
    EXPECT_EQ(bought->TransactionId, "order-1");
    EXPECT_EQ(bought->Date, "2017-07-14T02:40:00Z");
    EXPECT_EQ(std::dynamic_pointer_cast<GooglePlayTransaction>(bought)->PurchaseToken, "token-1");
    // The record names the store's product id, store.coins5, and the transaction must lead back to
    // the catalog item with the id coins_5.
    EXPECT_EQ(bought->PurchasableItem->Id, "coins_5");

    // A record with an empty order id still counts as a purchase. It gets a made-up id with this
    // prefix, so the transaction is never without one.
    EXPECT_THAT(answer(reply(-1, 0, record("")))->TransactionId, StartsWith("Google_Promo_"));

    // Response code 1 is a cancellation. It has its own state and leaves the status at Success,
    // unlike the failures below.
    const TransactionPtr cancelled = answer(reply(-1, 1, {}, false));
    EXPECT_EQ(cancelled->State, Transaction::TransactionState::Cancelled);
    EXPECT_EQ(cancelled->Status, InAppPurchaseStatus::Success);

    struct Failure {
        std::string reply;
        std::string message;
    };
    sdk::JsonObject noState = record("order-2");
    // A missing purchaseState is read as 1, as the message below shows. Reading it as 0 would turn
    // an incomplete record into a completed purchase.
    noState.remove("purchaseState");
    const std::string badCode = R"({"status": true, "RESULT_CODE": 5})";
    // Starting the purchaser may already have made billing calls. They are dropped so that the
    // check after the loop sees only those caused by these replies.
    StoreBilling::current().calls.clear();
    // Each reply fails at a different check: an owned item, an unknown result code, an unknown
    // response code, a bad purchase state and text that is not JSON. The last one still ends in a
    // failed transaction, so the buyer is not left waiting.
    for (const Failure& f : {Failure{reply(0, 7, {}, false), "Item already owned"},
             Failure{badCode, "Purchase failed due to invalid result code. ResultCode=5, response=" + badCode},
             Failure{reply(-1, 6, {}, false), "GooglePlay reported an error. ResponseCode=6"},
             Failure{reply(-1, 0, noState),
                 "PurchaseState must be zero. Possible values are 0 (purchased), 1 "
                 "(canceled), or 2 (refunded). PurchaseState=1"},
             Failure{"not json", "unknown error ResponseCode=0"}}) {
        const TransactionPtr failed = answer(f.reply);
        EXPECT_EQ(failed->State, Transaction::TransactionState::Failed) << f.message;
        EXPECT_EQ(failed->Status, InAppPurchaseStatus::PurchaseError);
        EXPECT_EQ(failed->ErrorMessage, f.message) << f.reply;
    }
    // Only the owned item asks the store for what is owned.
    EXPECT_THAT(StoreBilling::current().calls, ElementsAre("getPurchases"));
}

TEST_F(GooglePlayStoreTest, APurchaseWhoseSaveFaultsWaitsInTheRetryQueue)
{
    payments->fault = true;
    allowError("the line is down");
    // Called directly instead of through answer, because the sign to wait for is the retry queue
    // and not a new transaction.
    store->OnPurchaseCallback(reply(-1, 0, record("order-9")));
    ASSERT_TRUE(runUntil([&] { return !queue->queued.empty(); }));
    EXPECT_EQ(queue->queued[0]->TransactionId, "order-9");
    // No outcome is announced while the purchase waits in the queue: it has neither completed nor
    // failed.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log->sent.back().entry.valueOr("code"), "google_play_save_transaction_failure");
    EXPECT_EQ(track->startingWith("purchase/warning").size(), 1u);
}

TEST_F(GooglePlayStoreTest, ErrorCodesHaveTheirOwnTexts)
{
    // A known code has its own text, which replaces the message passed in. An unknown code keeps
    // the passed message, or "unknown error" when that is empty.
    EXPECT_EQ(GooglePlayStore::GetErrorCodeMessage(10003, "whatever"),
        "Billing is not supported for this device ResponseCode=10003");
    EXPECT_EQ(GooglePlayStore::GetErrorCodeMessage(42, ""), "unknown error ResponseCode=42");
    EXPECT_EQ(GooglePlayStore::GetErrorCodeMessage(42, "odd"), "odd ResponseCode=42");
}

TEST_F(GooglePlayStoreTest, ProductDetailsComeInTheStoresCurrency)
{
    expectError("StoreProducts is not valid. ProductId=b");
    expectError("object cannot be cast to Dictionary<string,object>. Object=7");
    // The request comes first and stays open until the callback below delivers the details.
    const auto fetched = store->FetchProducts({"store.coins5"});
    store->OnGetProductsCallback(R"({"status": true, "products": [
            {"productId": "a", "title": "A", "description": "d", "price": "2,50 €", "price_currency_code": "EUR",
             "price_amount_micros": 2500000},
            {"productId": "b", "price": "$1"}, 7]})");
    ASSERT_TRUE(runUntil([&] { return fetched.IsCompleted(); }));
    const FetchStoreProductsResult& result = fetched.Result();
    ASSERT_TRUE(result.IsSuccessful());
    ASSERT_EQ(result.StoreProducts.count(), 1);
    // The amount comes from the micros, 2500000 / 1000000 = 2.5, and not from the price text with
    // its decimal comma.
    EXPECT_EQ(result.StoreProducts[0]->PriceAmount, sdk::Decimal::parse("2.5"));
    EXPECT_EQ(result.StoreProducts[0]->Currency, "EUR");
    // Product b lacks required fields and is listed as invalid. The bare 7 is not a product at all
    // and is only logged, so it appears in neither list.
    EXPECT_EQ(result.InvalidStoreProducts.count(), 1);

    // Asking for no products ends at once with an error, without a reply from the plug-in.
    const auto empty = store->FetchProducts({});
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.Result().ErrorInfo()->Error, FetchStoreProductsError::EmptyResponse);
}

TEST_F(GooglePlayStoreTest, AStartIsSharedUntilItEndsAndAFailedBindStartsAfresh)
{
    // With this outcome the connection does not finish the start by itself, so the task stays open
    // long enough for a second call to meet it.
    StoreBilling::current().connection = ServiceOutcome::Cancel;
    const auto first = store->Initialize();
    EXPECT_EQ(store->Initialize(), first);
    EXPECT_EQ(timesLogged("Called GooglePlayStore.Initialize twice before the first one finished."), 1);
    // The failure reply ends the shared task. Only after that does another Initialize begin a new
    // attempt.
    store->OnInitializationCallback(R"({"status": false})");
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result().ErrorInfo()->Message, "Billing service initialization failed");

    StoreBilling::current().connection = ServiceOutcome::Fail;
    // The result is read without waiting, because a bind that fails outright ends the start within
    // the call.
    EXPECT_EQ(store->Initialize().Result().ErrorInfo()->Message, "Store initialization response: {\"status\": false}");
    StoreBilling::current().connection = ServiceOutcome::Succeed;
    // Neither of the two failures sticks to the store: a third start on the same object succeeds.
    const auto again = store->Initialize();
    ASSERT_TRUE(runUntil([&] { return again.IsCompleted(); }));
    EXPECT_TRUE(again.Result().IsSuccessful());
}

} // namespace
} // namespace iap
