/*
 * Drives the store's native plugins through text messages and checks the fields and codes of what
 * comes back. A test creates a plugin by class name, calls its methods by name, then runs frames
 * until a reply lands in the receiver's list. Replies are taken from the front, one at a time, so
 * one left untaken would pass for the answer to the next call. Both plugins work on the same
 * store, whose connection, outcome and sheet the tests set directly and whose owned purchases they
 * read without a message. Purchases also need the server double, which can be taken down.
 */
#include "platform/device/StoreBilling.h"
#include "platform/base/DataNode.h"
#include "platform/device/NativeObject.h"
#include "platform/device/StoreSheet.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "tests/support/SceneTest.h"
#include "tests/support/StoreServerDouble.h"

namespace casino {
namespace {

/// Stands where the app's native message receiver would, and keeps what the store says.
class BillingReplies : public Component {
public:
    // Messages find their handler by these texts, so a changed letter would leave a reply
    // undelivered and nextReply waiting in vain.
    static void describe(Description<BillingReplies>& type)
    {
        type.method("OnIAPInitializationCallback", &BillingReplies::initialized)
            .method("OnIAPGetProductsCallback", &BillingReplies::products)
            .method("OnIAPPurchaseCallback", &BillingReplies::purchased);
    }

    // All three handlers fill one list, so a test tells replies apart by their order and fields,
    // not by the callback that brought them.
    void initialized(std::string text) { replies.push_back(DataNode::parse(text)); }
    void products(std::string text) { replies.push_back(DataNode::parse(text)); }
    void purchased(std::string text) { replies.push_back(DataNode::parse(text)); }

    List<DataNode> replies;
};

REGISTER_COMPONENT(BillingReplies, Component);

// The class name picks the dialect: the first plugin answers with productId and a purchase record
// kept as text, the second with product_id and receipt_id.
constexpr const char* mainPlugin = "com.qorvex.payments.GooglePlayBillingService";
constexpr const char* secondPlugin = "com.qorvex.payments.AmazonBillingService";

class StoreBillingTest : public SceneTest {
public:
    StoreBillingTest()
    {
        // Prices are in millionths of the currency unit: 4990000 is shown as $4.99. A product id
        // that is not listed here cannot be bought.
        Resources::put("device/store_listings", DataNode::parse(R"({"products": [
                {"product_id": "coins_5", "title": "A Pile of Coins", "description": "Coins", "price_micros": 4990000},
                {"product_id": "coins_10", "title": "A Chest of Coins", "description": "More", "price_micros": 9990000}
            ]})"));
        // The object's name must be the one that plugin() hands over, since replies are addressed
        // by it.
        receiver = SceneObject::create("Receiver")->addComponent<BillingReplies>();
        // With no sheet to wait for, a purchase is settled by the store's outcome alone; the sheet
        // tests turn this on again.
        store().asksPlayer = false;
    }

    // Asked for at each use, so no test holds a reference from before a restart of the engine.
    static StoreBilling& store() { return StoreBilling::current(); }

    std::shared_ptr<NativeObject> plugin(const char* name = mainPlugin)
    {
        return NativeObject::create(name, {"Receiver", "signing key"});
    }

    /// Runs frames until the store has said something, and takes it.
    DataNode nextReply()
    {
        // A fatal assertion cannot stand in a function that returns a value, so a missing reply is
        // noted here and the check below keeps the empty list from being read.
        EXPECT_TRUE(runUntil([this] { return !receiver->replies.empty(); }));
        if (receiver->replies.empty())
            return {};
        DataNode reply = receiver->replies[0];
        receiver->replies.removeAt(0);
        return reply;
    }

    // Gives back the next reply of any kind, so earlier replies must have been taken. With the
    // sheet on it would wait for a tap that nobody makes.
    DataNode buy(NativeObject& billing, const std::string& productId)
    {
        billing.call("purchase", {DataNode::object({{"product_id", productId}, {"developer_payload", ""}}).toText()});
        return nextReply();
    }

    Ref<BillingReplies> receiver;
    StoreServerDouble storeServer;
};

TEST_F(StoreBillingTest, TheMainStoreConnectsAndDescribesOnlyWhatItSells)
{
    const auto billing = plugin();
    ASSERT_TRUE(billing);
    // The call's own result comes at once; whether billing works comes later as a reply, which
    // must be taken before the next request.
    EXPECT_TRUE(billing->callBool("bindService"));
    EXPECT_TRUE(nextReply()["status"].asBool());

    billing->call("getItemSkus", {R"(["coins_10", "unknown"])"});
    const DataNode reply = nextReply();
    EXPECT_TRUE(reply["status"].asBool());
    // The unknown id is left out without failing the request, so two ids asked for give one
    // product.
    ASSERT_EQ(reply["products"].items().count(), 1);
    const DataNode& product = reply["products"].items()[0];
    EXPECT_EQ(product["productId"].asString(), "coins_10");
    EXPECT_EQ(product["title"].asString(), "A Chest of Coins");
    EXPECT_EQ(product["price"].asString(), "$9.99");
    EXPECT_EQ(product["price_currency_code"].asString(), "USD");
    EXPECT_EQ(product["price_amount_micros"].asString(), "9990000");
}

// Three ways to fail: a failed connection shows in the call's result, an unsupported store in a
// later reply, and a cancelled connection in neither.
TEST_F(StoreBillingTest, AStoreThatCannotConnectSaysSo)
{
    store().connection = ServiceOutcome::Fail;
    EXPECT_FALSE(plugin()->callBool("bindService"));

    // The connection is mended first, so that only the missing support can explain the reply.
    store().connection = ServiceOutcome::Succeed;
    store().isSupported = false;
    EXPECT_TRUE(plugin()->callBool("bindService"));
    EXPECT_FALSE(nextReply()["status"].asBool());

    store().connection = ServiceOutcome::Cancel;
    EXPECT_TRUE(plugin()->callBool("bindService"));
    seconds(2);
    // Empty after two seconds, so the three attempts together brought no more than the one reply
    // taken above.
    EXPECT_TRUE(receiver->replies.empty());
}

TEST_F(StoreBillingTest, APurchaseIsSignedByTheStoresServerOwnedUntilConsumedAndNotSoldTwice)
{
    const auto billing = plugin();
    const DataNode bought = buy(*billing, "coins_5");
    EXPECT_TRUE(bought["status"].asBool());
    EXPECT_EQ(bought["RESULT_CODE"].asInt(), -1);
    EXPECT_EQ(bought["RESPONSE_CODE"].asInt(), 0);
    // The record is text within the reply and is parsed separately. It is compared as text, since
    // the signature goes with the exact characters.
    const std::string record = bought["INAPP_PURCHASE_DATA"].asString();
    // The record and its signature are the store's server's, as it made them.
    EXPECT_EQ(bought["INAPP_DATA_SIGNATURE"].asString(), StoreServerDouble::signature);
    EXPECT_EQ(store().ownedPurchases().at(0).record, record);
    const DataNode purchase = DataNode::parse(record);
    EXPECT_EQ(purchase["productId"].asString(), "coins_5");
    EXPECT_EQ(purchase["purchaseState"].asInt(), 0);
    EXPECT_NE(purchase["orderId"].asString(), "");
    // The time is in milliseconds, so it is divided by 1000 before it is held against the test
    // clock's start, with a minute's leeway.
    EXPECT_NEAR(purchase["purchaseTime"].asDouble() / 1000, unixStart, 60);

    const DataNode again = buy(*billing, "coins_5");
    // The result code is the same 0 as for a cancelled purchase; only the response code, 7 against
    // 1, tells that the product is already owned.
    EXPECT_EQ(again["RESULT_CODE"].asInt(), 0);
    EXPECT_EQ(again["RESPONSE_CODE"].asInt(), 7);

    // What is owned comes back on asking, and is gone once consumed.
    billing->call("getPurchases");
    EXPECT_EQ(DataNode::parse(nextReply()["INAPP_PURCHASE_DATA"].asString())["purchaseToken"].asString(),
        purchase["purchaseToken"].asString());
    billing->call("consume", {DataNode::object({{"token", purchase["purchaseToken"]}}).toText()});
    // No frame runs in between: the purchase is gone by the time the call returns.
    EXPECT_FALSE(store().owns("coins_5"));
    EXPECT_TRUE(buy(*billing, "coins_5")["status"].asBool());
    // The same product bought again is a new order, so its id must differ from the consumed one's.
    EXPECT_NE(store().ownedPurchases()[0].orderId, purchase["orderId"].asString());
}

TEST_F(StoreBillingTest, EachOutcomeHasTheStoresOwnCodes)
{
    struct Case {
        ServiceOutcome outcome;
        const char* productId;
        int resultCode;
        int responseCode;
    };
    // A store set to succeed still answers -1 and 6 when the product is unknown or the server is
    // down, just as when it fails outright.
    for (const Case& c : {Case{ServiceOutcome::Cancel, "coins_5", 0, 1}, Case{ServiceOutcome::Fail, "coins_5", -1, 6},
             Case{ServiceOutcome::Succeed, "unknown", -1, 6}, Case{ServiceOutcome::Succeed, "offline", -1, 6}}) {
        store().outcome = c.outcome;
        // A purchase that the store's server cannot record is no purchase.
        storeServer.isDown = std::string_view(c.productId) == "offline";
        // "offline" is a mark, not a product: that row buys coins_5, which would be sold if the
        // server were up.
        const DataNode reply = buy(*plugin(), storeServer.isDown ? "coins_5" : c.productId);
        EXPECT_FALSE(reply["status"].asBool()) << c.productId;
        EXPECT_EQ(reply["RESULT_CODE"].asInt(), c.resultCode);
        EXPECT_EQ(reply["RESPONSE_CODE"].asInt(), c.responseCode);
    }
    // Had a row sold coins_5, the later ones would also be refused as already owned, with other
    // codes.
    EXPECT_TRUE(store().ownedPurchases().empty());
}

TEST_F(StoreBillingTest, OwnedPurchasesOutliveARestart)
{
    buy(*plugin(), "coins_10");
    // Copied out as text, to be compared with what the store reads back after the restart.
    const std::string orderId = store().ownedPurchases().at(0).orderId;
    restartEngine();
    ASSERT_EQ(store().ownedPurchases().count(), 1);
    EXPECT_EQ(store().ownedPurchases()[0].orderId, orderId);
    EXPECT_TRUE(store().consume(orderId));
    // The second restart shows that consuming is saved too, and that the purchase does not come
    // back.
    restartEngine();
    EXPECT_TRUE(store().ownedPurchases().empty());
}

// Sends the same kinds of request as the tests of the main store, but with this plugin's own field
// names in both directions.
TEST_F(StoreBillingTest, TheSecondStoreNamesItsReceiptsAndItsTestMode)
{
    const auto billing = plugin(secondPlugin);
    billing->call("bindService");
    EXPECT_TRUE(nextReply()["sandbox_mode"].asBool());

    billing->call("getItemSkus", {R"(["coins_5"])"});
    // Copied out of the reply, which is a temporary and ends with this statement.
    const DataNode listed = nextReply()["products"].items().at(0);
    EXPECT_EQ(listed["product_id"].asString(), "coins_5");
    EXPECT_EQ(listed["price"].asString(), "$4.99");

    const DataNode bought = buy(*billing, "coins_5");
    EXPECT_TRUE(bought["status"].asBool());
    EXPECT_EQ(bought["product_id"].asString(), "coins_5");
    EXPECT_NE(bought["user_id"].asString(), "");
    const std::string receipt = bought["receipt_id"].asString();
    billing->call("getPurchases", {R"({"reset": true})"});
    // The receipt stands directly in the reply here, with no inner text to parse.
    EXPECT_EQ(nextReply()["receipt_id"].asString(), receipt);
    billing->call(
        "consume", {DataNode::object({{"receipt_id", receipt}, {"fulfillment_result", "FULFILLED"}}).toText()});
    EXPECT_TRUE(store().ownedPurchases().empty());

    // The product was consumed above, so this attempt ends by the cancel and not because it is
    // owned. The reply still names the product.
    store().outcome = ServiceOutcome::Cancel;
    const DataNode cancelled = buy(*billing, "coins_5");
    EXPECT_FALSE(cancelled["status"].asBool());
    EXPECT_EQ(cancelled["product_id"].asString(), "coins_5");
}

TEST_F(StoreBillingTest, ThePlayerDecidesOnTheSheetWhichSaysThatNothingIsCharged)
{
    store().asksPlayer = true;
    const auto billing = plugin();
    billing->call("purchase", {R"({"product_id": "coins_10", "developer_payload": ""})"});
    // The sheet is not there as soon as the call returns; it takes frames to appear.
    frames(3);
    const Ref<StoreSheet> sheet = StoreSheet::shown();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title->text(), "A Chest of Coins");
    EXPECT_EQ(sheet->price->text(), "$9.99");
    // Parts are found by their path below the sheet's object, so renaming or moving one in the
    // sheet breaks this test.
    const Ref<Transform> notice = sheet->sceneObject()->transform()->find("Camera/Sheet/Notice");
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->sceneObject()->component<RichText>()->text().find("No money is charged"), std::string::npos);
    screenshot("store_sheet.png");
    tap(sheet->sceneObject()->transform()->find("Camera/Sheet/Cancel")->sceneObject());
    // Cancel on the sheet gives the same code as a store whose outcome is set to cancel.
    EXPECT_EQ(nextReply()["RESPONSE_CODE"].asInt(), 1);
    frames(2);
    EXPECT_FALSE(StoreSheet::shown());

    // The same plugin asks again for the same product: a cancelled sheet must leave nothing that
    // blocks the next purchase.
    billing->call("purchase", {R"({"product_id": "coins_10", "developer_payload": ""})"});
    frames(3);
    ASSERT_TRUE(StoreSheet::shown());
    tap(StoreSheet::shown()->sceneObject()->transform()->find("Camera/Sheet/Buy")->sceneObject());
    EXPECT_TRUE(nextReply()["status"].asBool());
    EXPECT_TRUE(store().owns("coins_10"));
}

// Leaving by the key counts as a cancel: the game gets its reply with code 1 and is not left
// waiting.
TEST_F(StoreBillingTest, TheBackKeyLeavesTheSheet)
{
    store().asksPlayer = true;
    plugin()->call("purchase", {R"({"product_id": "coins_5", "developer_payload": ""})"});
    frames(3);
    ASSERT_TRUE(StoreSheet::shown());
    pressKey(KeyCode::Escape);
    EXPECT_EQ(nextReply()["RESPONSE_CODE"].asInt(), 1);
    EXPECT_TRUE(store().ownedPurchases().empty());
}

TEST_F(StoreBillingTest, AnAppStoppedOnTheSheetBoughtNothing)
{
    store().asksPlayer = true;
    plugin()->call("purchase", {R"({"product_id": "coins_5", "developer_payload": ""})"});
    frames(3);
    ASSERT_TRUE(StoreSheet::shown());
    // The restart comes while the purchase is undecided. It must be neither resumed nor counted as
    // owned, and the store must be free to sell again.
    restartEngine();
    EXPECT_FALSE(StoreSheet::shown());
    EXPECT_FALSE(store().isBuying());
    EXPECT_TRUE(store().ownedPurchases().empty());
}

} // namespace
} // namespace casino
