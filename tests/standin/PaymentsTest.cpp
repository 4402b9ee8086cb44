/*
 * Drives the server's purchase, risk and product calls over the wire as a logged-in client. A
 * purchase is checked from three sides: the answer to the call, the event that comes with a later
 * empty batch, and the balance read straight from the server. The fixture puts the payment
 * settings in place and logs in before a test body runs; receipt() then builds what is sent,
 * validate() sends it, and events() collects what it brought.
 */
#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/Signatures.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

// The settings and the risk test's own signing share this constant, so that the two signatures can
// agree.
constexpr const char* riskKey = "r1skky";

class PaymentsTest : public StandInTest {
public:
    PaymentsTest()
    {
        // The risk test later overrides risk_action alone and still signs with this key, so it
        // relies on overrides being merged into the settings, not replacing them.
        server.overrideTables(DataNode::object({{"settings",
            DataNode::object({{"payments",
                DataNode::object({{"catalog_key", "k"}, {"risk_key", riskKey}, {"risk_action", "accept"}})}})}}));
        client.logIn();
    }

    /// What the store's plug-in hands over for a purchase: the record and the signature that the store made, or one
    /// made with another key.
    DataNode receipt(const std::string& orderId, const std::string& productId, bool isForged = false) const
    {
        // The signature covers this exact text, so the same string is both signed and sent.
        // Writing the node out a second time could change a byte and spoil the signature.
        const std::string record =
            DataNode::object({{"orderId", orderId}, {"productId", productId}, {"purchaseToken", "t"}}).toText();
        // The forged signature is well formed, but made with a fresh key pair, so the key is the
        // one thing wrong with it.
        const std::string signature = isForged ? toBase64(Signatures::sign(Signatures::newKeyPair().privateKey, record))
                                               : server.storeSignature(record);
        return DataNode::object(
            {{"product_id", productId}, {"transaction_identifier", orderId}, {"receipt_data", record},
                {"receipt_signature", signature}, {"device", DataNode::object({{"os", "Android"}})}});
    }

    static DataNode validate(const WireClient& who, const DataNode& body)
    {
        return who.callService("iap/v3/transactions", body)["data"];
    }

    /// The events that ride on an empty batch.
    static DataNode events(WireClient& who)
    {
        return who.postForm("/game.php", who.batchForm(DataNode::array())).json();
    }
};

TEST_F(PaymentsTest, AValidReceiptGrantsItsPackageOnceAndToItsBuyerOnly)
{
    // Read after the fixture's login, so that only what the purchase adds is measured.
    const int64_t before = server.credits();
    EXPECT_TRUE(validate(client, receipt("GPA.1", "example.luckyreels.coins_5"))["status"].asBool());
    const DataNode granted = eventOf(events(client), "popcorn_purchased");
    EXPECT_EQ(granted["popcorn_package_key_name"].asString(), "coins_5");
    EXPECT_EQ(server.credits(), before + granted["credits"].asLong());
    // Without this, a grant of zero credits would pass the balance check.
    EXPECT_GT(granted["credits"].asLong(), 0);

    // A retry of the same validation is answered alike, and grants nothing more.
    EXPECT_TRUE(validate(client, receipt("GPA.1", "example.luckyreels.coins_5"))["status"].asBool());
    EXPECT_TRUE(eventOf(events(client), "popcorn_purchased").isNull());
    EXPECT_EQ(server.credits(), before + granted["credits"].asLong());

    WireClient other(server.port());
    other.password = "another-device";
    other.logIn();
    const DataNode replayed = validate(other, receipt("GPA.1", "example.luckyreels.coins_5"));
    // The buyer's own retry is answered with true, but the same order from another login with
    // false: the answer depends on who asks, not only on the order having been seen.
    EXPECT_FALSE(replayed["status"].asBool());
    EXPECT_TRUE(eventOf(events(other), "popcorn_purchased").isNull());
}

TEST_F(PaymentsTest, AForgedOrMismatchedReceiptGrantsNothing)
{
    const int64_t before = server.credits();
    EXPECT_EQ(validate(client, receipt("GPA.2", "example.luckyreels.coins_5", true))["reason"].asString(),
        "invalid_signature");
    // The record and its signature stay genuine here. Only the product named beside them differs
    // from the signed one, so the refusal has to come from comparing the two.
    DataNode mismatched = receipt("GPA.3", "example.luckyreels.coins_5");
    mismatched["product_id"] = "example.luckyreels.coins_100";
    EXPECT_EQ(validate(client, mismatched)["reason"].asString(), "unknown_product");
    EXPECT_EQ(validate(client, receipt("GPA.4", "example.nothing"))["reason"].asString(), "unknown_product");
    EXPECT_EQ(server.credits(), before);
}

TEST_F(PaymentsTest, TheRiskScreenJudgesOnlyMessagesSignedWithItsKey)
{
    const std::string msg = toBase64Url(R"({"uid":"1","amount_usd":4.99})");
    // The HMAC is taken over the base64url text as it is sent, not over the JSON inside it.
    const std::string sig = toBase64Url(hmacBytes(HashKind::Sha1, riskKey, msg));
    const auto screened = client.get("/risk/riskservice/riskservice?msg=" + msg + "&sig=" + sig + "&client=qdk");
    EXPECT_EQ(screened.json()["action"].asString(), "accept");
    EXPECT_EQ(client.get("/risk/riskservice/riskservice?msg=" + msg + "&sig=bad&client=qdk").status, 401);

    server.overrideTables(DataNode::parse(R"({"settings": {"payments": {"risk_action": "reject"}}})"));
    EXPECT_EQ(
        client.get("/risk/riskservice/riskservice?msg=" + msg + "&sig=" + sig).json()["action"].asString(), "reject");
}

TEST_F(PaymentsTest, AVipLevelAddsItsShareAsTheBuyPageShowed)
{
    // 150 points make a silver member, whose purchases bring a tenth more.
    client.act("add_vip_points", DataNode::object({{"amount", 150}}));
    // Read once the points are added, so the difference is the purchase alone.
    const int64_t before = server.credits();
    EXPECT_TRUE(validate(client, receipt("GPA.7", "example.luckyreels.coins_5"))["status"].asBool());
    const DataNode granted = eventOf(events(client), "popcorn_purchased");
    // Worked through: 120,000 credits and 10 percent of them, 12,000, make 132,000, and the
    // balance must rise by that total.
    EXPECT_EQ(granted["premium_credits"].asLong(), 120'000);
    EXPECT_EQ(granted["vip_bonus_pct"].asInt(), 10);
    EXPECT_EQ(granted["vip_credits"].asLong(), 12'000);
    EXPECT_EQ(granted["credits"].asLong(), 132'000);
    EXPECT_EQ(server.credits(), before + 132'000);
}

TEST_F(PaymentsTest, FailuresAreNotedAndProductsComeInDollars)
{
    client.callService(
        "iap/v3/failed_transactions", DataNode::object({{"product_id", "p"}, {"error_code", "PurchaseError"}}));
    ASSERT_EQ(server.received("failed_transaction").size(), 1u);
    const DataNode products = client.callService("iap/v3/products",
        DataNode::parse(R"({"product_ids": ["example.luckyreels.coins_5", "nothing"]})"))["data"]["products"];
    // Two ids are asked for and the unknown one is left out without failing the call. The
    // assertion also guards the index below.
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0]["display_price"].asString(), "$4.99");
}

} // namespace
} // namespace standin
