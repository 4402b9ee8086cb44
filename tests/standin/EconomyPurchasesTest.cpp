/*
 * Drives the purchase calls of the server's gateway as a client would and checks what is booked,
 * refused or kept. The fixture logs a player in, builds signed or forged receipts, and unwraps the
 * gateway's answers. A booked purchase shows in two places: the answer to the call, with its own
 * balance and signatures, and an event that the next game batch brings. Most tests therefore make
 * a call first and then fetch the events, and several repeat a call to show that it counts once.
 */
#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/Signatures.h"
#include "standin/core/Content.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

class EconomyPurchasesTest : public StandInTest {
public:
    // The gateway calls carry the client's token, so the login must come before the first of them.
    EconomyPurchasesTest() { client.logIn(); }

    // What a test needs of one gateway reply. The category is taken from the Error-Category
    // header, where a refusal shows as "428".
    struct Answer {
        int status = 0;
        std::string category;
        DataNode data;
    };

    // Wraps the body, posts it under the given player's token and unwraps the reply. The player is
    // a parameter so that a test can send the same purchase as somebody else.
    static Answer call(const WireClient& who, const std::string& pluginMethod, const DataNode& body)
    {
        // The client sends the purchase that a call is about under "purchase".
        const DataNode call = DataNode::object({{"purchase", body}});
        const WireClient::Reply reply = who.post("/gateway/" + pluginMethod, call.toText(), "token " + who.token);
        // The reply is JSON encoded twice: the outer value is a string whose text is the real
        // answer, so it is parsed a second time below.
        const DataNode outer = reply.json();
        EXPECT_TRUE(outer.isString()) << reply.body;
        return {reply.status, reply.headers.get("Error-Category").asString(), DataNode::parse(outer.asString())};
    }

    // Reads one value from a content file by a path of keys parted by slashes: "a/b" gives
    // node["a"]["b"]. An empty path leaves the file's root.
    static std::string content(const std::string& file, const std::string& path)
    {
        DataNode node = readDataFile(programFolder() + "/content/" + file);
        for (size_t start = 0; start < path.size();) {
            // The last key has no slash after it, so find gives npos and min cuts that to the
            // path's length. The start then moves one past the end, which ends the loop.
            const size_t end = std::min(path.find('/', start), path.size());
            node = node[path.substr(start, end - start)];
            start = end + 1;
        }
        return node.asString();
    }

    // Computes on the test's side the signature that an answer should carry: HMAC-SHA256 under the
    // configured key, in hex.
    static std::string digest(std::string_view receipt)
    {
        // Static, so the file is read at the first call only and later calls reuse the key.
        static const std::string key = content("Config/config.json", "economy_client_receipt_key");
        return toHex(hmacBytes(HashKind::Sha256, key, receipt));
    }

    /// A create as the client sends it for a purchase that the device's store signed.
    DataNode create(const std::string& orderId, const std::string& sku, bool forged = false) const
    {
        // Kept as one text because the signature covers its exact characters: the same string is
        // signed and sent as receipt_data.
        const std::string record =
            DataNode::object({{"orderId", orderId}, {"productId", sku}, {"purchaseToken", "t"}}).toText();
        // A forged receipt is signed properly but with a key pair made on the spot, so it is the
        // signer that is wrong and not the signature's form.
        const std::string signature = forged ? toBase64(Signatures::sign(Signatures::newKeyPair().privateKey, record))
                                             : server.storeSignature(record);
        return DataNode::object({{"processor_sku", sku}, {"transaction_identifier", orderId}, {"quantity", 1},
            {"localized_unit_price_currency_code", "USD"}, {"localized_unit_price_amount", 5.0},
            {"receipt_data", record}, {"receipt_signature", signature}});
    }

    // Sends an empty batch, so the reply brings what the server has waiting without any action
    // adding to it.
    static DataNode events(WireClient& who)
    {
        return who.postForm("/game.php", who.batchForm(DataNode::array())).json();
    }
};

TEST_F(EconomyPurchasesTest, ASignedPurchaseIsBookedOnceWithItsPackageAndItsCoins)
{
    const int64_t before = server.credits();
    const Answer first = call(client, "InAppPurchase/handle", create("LOCAL.1", "coins_5"));
    ASSERT_EQ(first.status, 200);
    const DataNode& transaction = first.data["transaction"];
    EXPECT_EQ(transaction["transaction_identifier"].asString(), "LOCAL.1");
    EXPECT_EQ(transaction["virtual_currency_adjustments"][0].asLong(), 120'000);
    // The signed text is the order id, the coins and nothing more, with three dashes after each of
    // the two. The balance's signature below covers the bare number.
    EXPECT_EQ(transaction["transaction_verification_signature"].asString(), digest("LOCAL.1---120000---"));
    EXPECT_EQ(first.data["player"]["balance"][0].asLong(), 120'000);
    EXPECT_EQ(first.data["player"]["balance_signature"].asString(), digest("120000"));
    const DataNode granted = eventOf(events(client), "popcorn_purchased");
    EXPECT_EQ(granted["popcorn_package_key_name"].asString(), "coins_5");
    // The player's credits are a separate count from the 120,000 of the gateway's balance, so the
    // expected rise is taken from the event.
    EXPECT_EQ(server.credits(), before + granted["credits"].asLong());

    // The client sends a create again when its answer was lost: it is answered alike, and books nothing more.
    const Answer again = call(client, "InAppPurchase/handle", create("LOCAL.1", "coins_5"));
    // Comparing the whole text also covers the balance, which must still be 120,000 and not
    // 240,000.
    EXPECT_EQ(again.data.toText(), first.data.toText());
    EXPECT_TRUE(eventOf(events(client), "popcorn_purchased").isNull());
    EXPECT_EQ(server.credits(), before + granted["credits"].asLong());

    const Answer history = call(client, "InAppPurchase/getTransactionHistory", DataNode::object());
    // A single entry after two creates shows that the repeat was not listed either. The check must
    // stop the test, since the lines below read the first entry.
    ASSERT_EQ(history.data["player"]["transactions"].size(), 1);
    EXPECT_TRUE(history.data["player"]["transactions"][0]["real"].asBool());
    EXPECT_EQ(history.data["player"]["transactions"][0]["processor_sku"].asString(), "coins_5");
}

TEST_F(EconomyPurchasesTest, AReceiptThatTheStoreDidNotSignOrThatAnotherPlayerUsedIsRefusedForGood)
{
    const Answer forged = call(client, "InAppPurchase/handle", create("LOCAL.2", "coins_5", true));
    EXPECT_EQ(forged.status, 428);
    EXPECT_EQ(forged.category, "428");
    // The same order id passes once the store's signature is right, so a forged attempt does not
    // use the id up.
    EXPECT_EQ(call(client, "InAppPurchase/handle", create("LOCAL.2", "coins_10")).status, 200);

    WireClient other(server.port());
    other.logIn();
    // The owner's repeat of a create is answered again, but the same receipt from another player
    // is refused.
    EXPECT_EQ(call(other, "InAppPurchase/handle", create("LOCAL.2", "coins_10")).category, "428");
    // Here the signature is right and the item is unknown, so a good receipt alone is not enough.
    EXPECT_EQ(call(client, "InAppPurchase/handle", create("LOCAL.3", "no_such_item")).category, "428");
    // The event names coins_10, the accepted create, and not the coins_5 that the forged one asked
    // for.
    EXPECT_EQ(eventOf(events(client), "popcorn_purchased")["popcorn_package_key_name"].asString(), "coins_10");
}

TEST_F(EconomyPurchasesTest, TheSecondStoresPurchaseIsBookedByTheStoresOwnRecordOfItOnce)
{
    const DataNode bought =
        client.callService("store/purchases", DataNode::object({{"product_id", "coins_5"}}))["data"];
    // The store returns its purchase record as JSON text inside the answer, so it is parsed before
    // the token can be read.
    const std::string token = DataNode::parse(bought["purchase_data"].asString())["purchaseToken"].asString();
    // That store's device names the request, its user and the purchase's token, and hands on no record.
    const auto create = [](const std::string& requestId, const std::string& purchaseToken) {
        // The purchase's token travels as receipt_signature and there is no receipt_data, unlike
        // the create of the fixture, which this one hides.
        return DataNode::object({{"processor_sku", "coins_5"}, {"transaction_identifier", requestId}, {"quantity", 1},
            {"receipt_signature", purchaseToken}, {"receipt_user", "local-0123456789abcdef"}});
    };
    EXPECT_EQ(
        call(client, "InAppPurchase/handle", create("request-0", "a token the store never gave")).category, "428");
    const Answer booked = call(client, "InAppPurchase/handle", create("request-1", token));
    ASSERT_EQ(booked.status, 200);
    EXPECT_EQ(booked.data["player"]["balance"][0].asLong(), 120'000);
    // The request's name is new but the token is spent, so it is the token that decides whether a
    // purchase was already booked.
    EXPECT_EQ(call(client, "InAppPurchase/handle", create("request-2", token)).category, "428")
        << "the purchase under another request";
    EXPECT_EQ(eventOf(events(client), "popcorn_purchased")["popcorn_package_key_name"].asString(), "coins_5");
}

TEST_F(EconomyPurchasesTest, AFinishIsKeptOnceAndAFailedPaymentIsKeptAsReported)
{
    // Books the purchase that is to be finished; an identifier without a booking is refused, as
    // "none" shows below.
    call(client, "InAppPurchase/handle", create("LOCAL.4", "coins_2"));
    const DataNode finish = DataNode::object({{"transaction_identifier", "LOCAL.4"}});
    EXPECT_EQ(call(client, "InAppPurchase/finish", finish).status, 200);
    // A repeated finish succeeds as the first did, and the count of notes at the end shows that it
    // left no second record.
    EXPECT_EQ(call(client, "InAppPurchase/finish", finish).status, 200);
    EXPECT_EQ(
        call(client, "InAppPurchase/finish", DataNode::object({{"transaction_identifier", "none"}})).category, "428");
    const DataNode failure =
        DataNode::object({{"transaction_identifier", "F1"}, {"errors", DataNode::array({"6:no"})}});
    EXPECT_EQ(call(client, "InAppPurchase/recordFailure", failure).status, 200);
    // Sent again for its effect alone: one note must remain after two reports.
    call(client, "InAppPurchase/recordFailure", failure);
    server.withPlayer([](Player& player) {
        EXPECT_EQ(player.world.notes("economy_finish").size(), 1u);
        EXPECT_EQ(player.world.notes("economy_failed_purchase").size(), 1u);
        EXPECT_EQ(player.state("economy")["real_money_purchases"]["LOCAL.4"]["status"].asString(), "finished");
    });
}

TEST_F(EconomyPurchasesTest, TheScreenAcceptsUnlessTheServiceIsToldToRejectAlsoOnTheStagingPath)
{
    EXPECT_FALSE(
        call(client, "InAppPurchase/screen", DataNode::object({{"processor_sku", "coins_5"}})).data["reject"].asBool());
    // Changes the setting while the server runs, and the next call must already follow it.
    server.overrideTables(DataNode::parse(R"({"settings": {"economy": {"screen_action": "reject"}}})"));
    // Asked on the staging path with the rejection in force, since an accepting answer there would
    // not show that the path heeds the setting.
    EXPECT_TRUE(call(client, "InAppPurchase-staging/screen", DataNode::object({{"processor_sku", "coins_5"}}))
            .data["reject"]
            .asBool());
}

} // namespace
} // namespace standin
