/*
 * Takes transactions, purchase history, player messages and events through Parser, reading JSON
 * into records and writing records back as JSON text. In the history and message lists an entry
 * that cannot be used is left out and the others are still read, so the tests mix good and bad
 * entries in one reply and check both the survivors and the warnings. Signed entries get their
 * digest from signedReceipt, whose text must have the same shape as the receipt that Parser
 * rebuilds from the parsed adjustments. Results for absent data differ by function: null, nullopt,
 * an empty list, -1 or a default time.
 */
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/JsonText.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/Purchase.h"
#include "economy/model/TrackingEvent.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace economy {
namespace {

using platform::DateTime;
using testing::HasSubstr;
using testing::IsEmpty;

class ParserTransactionsTest : public EconomyTest {};

// Without codes, virtual_currency_adjustments is written as an empty array and the currency part
// of a receipt is empty. The receipts built in signedReceipt depend on that.
const Parser::Codes noCurrencies{};

/// A receipt's digest as the service signs it (the digest itself is checked against an HMAC in ParserTest).
std::string signedReceipt(const std::string& id, const std::string& goods)
{
    // Six dashes are two "---" separators with nothing between them: "good" and "g,1" make
    // "good------g,1". A test that passed currency codes could not use this form, because each
    // code puts a number in the middle.
    return Parser::CheckSum(id + "------" + goods);
}

TEST_F(ParserTransactionsTest, ABlockWithoutCheckpointAndTrackWritesBackWithoutThem)
{
    const JsonMap reply = JsonText::ReadMap(R"({"virtual_transaction":{"transaction_identifier":"T1",
        "occurred_at":"2026-05-06T07:08:09Z","good_adjustments":[{"good":3}]}})");
    const auto record = Parser::ParseVirtualTransaction(reply, noCurrencies);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TransactionIdentifier, "T1");
    EXPECT_EQ(record->Date, DateTime(2026, 5, 6, 7, 8, 9));
    // A missing reason reads as empty text and is written back as "". That differs from nullopt,
    // which is written as null further down.
    EXPECT_EQ(record->Reason, "");
    // For checkpoint and track, -1 means not given, and the writer then leaves the key out. Zero
    // is an ordinary value and is written.
    EXPECT_EQ(record->Checkpoint, -1);
    EXPECT_EQ(record->Track, -1);
    // The block carries no status of its own; a record read from a reply counts as finished.
    EXPECT_EQ(record->Status, TransactionStatus::Finished);
    EXPECT_EQ(record->Purchase, nullptr);
    ASSERT_EQ(record->AdjustmentRecords.size(), 1u);
    EXPECT_THAT(warnings(), HasSubstr("checkpoint"));

    const std::string written = JsonText::Write(Parser::TransactionRecordToJson(*record));
    // The text is compared as a whole, so the order of the keys counts too. The plain 3 of the
    // reply comes back in the longer form, {"qty":3}.
    EXPECT_EQ(written,
        R"({"transaction_identifier":"T1","occurred_at":"2026-05-06T07:08:09Z","virtual_currency_adjustments":[],)"
        R"("good_adjustments":[{"good":{"qty":3}}],"reason":"","virtual_transaction_receipt":null})");

    record->Reason = std::nullopt;
    record->Checkpoint = 0;
    record->Track = 4;
    // The network id alone is not written: the next text runs from the receipt straight to the
    // checkpoint. Both receiver keys appear between the two once ReceiverQid is set as well.
    record->ReceiverSnid = Snid::Facebook;
    EXPECT_THAT(JsonText::Write(Parser::TransactionRecordToJson(*record)),
        HasSubstr(R"("reason":null,"virtual_transaction_receipt":null,"checkpoint":0,"track":4})"));
    record->ReceiverQid = "friend";
    EXPECT_THAT(JsonText::Write(Parser::TransactionRecordToJson(*record)),
        HasSubstr(R"("receiver_snid":1,"receiver_qid":"friend","checkpoint":0)"));

    // The reply has only a virtual_transaction block. These two functions read the transaction
    // block, so they return null and nullopt instead of falling back on the other.
    EXPECT_EQ(Parser::ParseTransaction(reply, noCurrencies), nullptr);
    EXPECT_EQ(Parser::ParseTransactionSignature(reply), std::nullopt);
    const JsonMap purchaseReply =
        JsonText::ReadMap(R"({"transaction":{"transaction_identifier":"P","transaction_verification_signature":"s"}})");
    EXPECT_EQ(Parser::ParseTransactionSignature(purchaseReply), "s");
    EXPECT_EQ(Parser::ParseTransaction(purchaseReply, noCurrencies)->TransactionIdentifier, "P");
    // An empty object still counts as a transaction and gets a record, unlike a null entry in the
    // purchase history, which is skipped.
    EXPECT_EQ(Parser::ParseVirtualTransactionsData(JsonText::ReadMap(R"({"virtual_transactions":[{}]})"))->size(), 1u);
}

TEST_F(ParserTransactionsTest, OnlyVirtualPurchasesAreWrittenAsRequests)
{
    // With a purchase on the record, the body carries the SKU, variant and quantity, and has
    // neither the adjustment arrays nor the reason. The last argument, "purchasable", does not
    // show up in the body either.
    auto record =
        std::make_shared<TransactionRecord>(std::string("T2"), DateTime(2026, 1, 1), TransactionStatus::Pending,
            std::make_shared<VirtualPurchase>(std::string("sku.v"), std::string("v"), std::string("variant"),
                std::nullopt, std::nullopt, 3, DateTime(), std::string("T2"), nullptr, false, nullptr),
            std::string("purchasable"));
    // With no stored catalog there is nothing to call free.
    EXPECT_EQ(JsonText::Write(Parser::TransactionRecordToJson(*record)),
        R"({"transaction_identifier":"T2","occurred_at":"2026-01-01T00:00:00Z","processor_sku":"sku.v",)"
        R"("variant_code":"variant","quantity":3,"virtual_transaction_receipt":null})");

    record->Purchase = std::make_shared<RealMoneyPurchase>(
        std::string("sku"), std::string("v"), std::nullopt, std::nullopt, std::nullopt, nullptr);
    try {
        // The list writer does not skip a record it cannot write: one real-money purchase makes
        // the whole call throw, so callers must keep such records out of the list.
        Parser::TransactionRecordsToJson({record});
        FAIL() << "a real-money purchase was written";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot process purchase of type economy::RealMoneyPurchase");
    }
}

TEST_F(ParserTransactionsTest, ThePurchaseHistoryKeepsOnlySignedRealMoneyPurchases)
{
    // Used by two entries below. It covers the identifier "good", so the entry "forged", which has
    // the same goods, fails on its identifier alone.
    const std::string good = signedReceipt("good", "g,1");
    // Of five entries one survives. The null is skipped by its type, "virtual" is not a real-money
    // purchase, "noprice" has no price currency and "forged" has a digest made for another
    // identifier.
    const JsonMap reply = JsonText::ReadMap(R"({"player":{"transactions":[null,
        {"real":false,"transaction_identifier":"virtual"},
        {"real":true,"transaction_identifier":"noprice"},
        {"real":true,"transaction_identifier":"good","item_code":"coins_1","occurred_at":"2026-01-02T00:00:00Z",
         "processor_sku":"sku.1","total_price_currency_code":"USD","total_price_amount":"4.99",
         "good_adjustments":[{"g":1}],"client_finished":true,"transaction_verification_signature":")"
        + good + R"("},
        {"real":true,"transaction_identifier":"forged","item_code":"coins_1","processor_sku":"sku.1",
         "total_price_currency_code":"USD","total_price_amount":1,"good_adjustments":[{"g":1}],
         "transaction_verification_signature":")"
        + good + R"("}]}})");
    const auto purchases = Parser::ParseRealMoneyPurchases(reply, noCurrencies);
    const std::string logged = warnings();
    EXPECT_THAT(logged, HasSubstr("PARSE TRANSACTION:  Skipping transaction based on type of null"));
    EXPECT_THAT(logged, HasSubstr("Could not parse IAP Price.  total_price_currency_code not found."));
    ASSERT_EQ(purchases.size(), 1u);
    const auto& purchase = *purchases[0];
    EXPECT_EQ(purchase.TransactionIdentifier, "good");
    EXPECT_EQ(purchase.ItemCode, "coins_1");
    EXPECT_EQ(purchase.ItemSku, "sku.1");
    // The entry names neither a quantity nor a variant; they read as 1 and as empty text.
    EXPECT_EQ(purchase.Quantity, 1);
    EXPECT_EQ(purchase.Timestamp, DateTime(2026, 1, 2));
    EXPECT_EQ(purchase.ItemVariantCode, "");
    EXPECT_TRUE(purchase.PurchaseFinished);
    ASSERT_TRUE(purchase.ItemPrice);
    EXPECT_EQ(purchase.ItemPrice->Value.ToString(), "4.99");
    // Without a localized price the same price object serves for both.
    EXPECT_EQ(purchase.ItemLocalizedPrice, purchase.ItemPrice);

    // A player without transactions is an ordinary empty history and logs nothing. A reply without
    // a player block gives an empty list too, but with a warning.
    EXPECT_TRUE(Parser::ParseRealMoneyPurchases(JsonText::ReadMap(R"({"player":{}})"), noCurrencies).empty());
    EXPECT_THAT(warnings(), IsEmpty());
    EXPECT_TRUE(Parser::ParseRealMoneyPurchases(newJsonMap(), noCurrencies).empty());
    EXPECT_THAT(warnings(), HasSubstr("Could not parse RealMoneyPurchases. Missing key player"));
}

TEST_F(ParserTransactionsTest, PlayerMessagesAreReadByCodeAndCheckedWhenTheyBringSomething)
{
    // The message code takes the place of the transaction identifier in the receipt, so m3 is
    // signed over "m3------g,2". m1 brings no goods and is kept without a signature. m4 brings
    // goods but has no signature, and its type is unknown; it is left out.
    const JsonMap reply = JsonText::ReadMap(R"({"player":{"player_messages":{
        "m1":{"date":"2026-04-01T00:00:00Z","type":"Player_Gift","title":"Hi","message":"A gift",
              "sending_player_snid":9999,"sending_player_qid":"q1"},
        "m2":null,
        "m3":{"date":"2026-04-02T00:00:00Z","type":"global_grant","title":"T","message":"M",
              "good_adjustments":[{"g":2}],"transaction_verification_signature":")"
        + signedReceipt("m3", "g,2") + R"("},
        "m4":{"date":"2026-04-02T00:00:00Z","type":"what","title":"T","message":"M","good_adjustments":[{"g":2}]}}}})");
    const auto messages = Parser::ParsePlayerMessages(reply, noCurrencies);
    const std::string logged = warnings();
    EXPECT_THAT(logged, HasSubstr("Failed to parse snid 9999"));
    EXPECT_THAT(logged, HasSubstr("Could not parse Player Message.  Invalid type: null"));
    EXPECT_THAT(logged, HasSubstr("Failed to parse player message type what"));
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 2u);
    const auto& gift = *(*messages)[0];
    EXPECT_EQ(gift.Code, "m1");
    // The reply says "Player_Gift": type texts are matched without regard to case.
    EXPECT_EQ(gift.Type, PlayerMessageType::PlayerGift);
    // An unknown network number does not cost the message. The sender's network becomes None, a
    // warning is logged and the sender's id is kept.
    EXPECT_EQ(gift.SenderSnid, Snid::None);
    EXPECT_EQ(gift.SenderQid, "q1");
    EXPECT_FALSE(gift.IsAcknowledged);
    EXPECT_EQ((*messages)[1]->Code, "m3");
    EXPECT_EQ((*messages)[1]->Type, PlayerMessageType::GlobalGrant);
    ASSERT_TRUE((*messages)[1]->GoodAdjustments);
    EXPECT_EQ((*messages)[1]->GoodAdjustments->size(), 1u);

    // The result is nullopt, not an empty list, so callers have to test it before use.
    EXPECT_EQ(Parser::ParsePlayerMessages(JsonText::ReadMap(R"({"player":{}})"), noCurrencies), std::nullopt);
    EXPECT_EQ(Parser::ParsePlayerMessages(newJsonMap(), noCurrencies), std::nullopt);
    EXPECT_THAT(warnings(), HasSubstr("Could not parse PlayerMessages. Missing key player"));
}

TEST_F(ParserTransactionsTest, TrackServerTimeAndMessageTypes)
{
    // Three outcomes need telling apart: a number is taken as it is, an explicit null reads as 0,
    // and a missing player block gives -1, the value the transaction writer leaves out.
    EXPECT_EQ(Parser::ParseTrack(JsonText::ReadMap(R"({"player":{"track":3}})")), 3);
    EXPECT_EQ(Parser::ParseTrack(JsonText::ReadMap(R"({"player":{"track":null}})")), 0);
    EXPECT_EQ(Parser::ParseTrack(newJsonMap()), -1);
    EXPECT_THAT(warnings(), HasSubstr("Could not parse track.  Missing key player"));
    EXPECT_EQ(Parser::ParseServerTime(JsonText::ReadMap(R"({"serverTime":"2026-06-07T08:09:10Z"})")),
        DateTime(2026, 6, 7, 8, 9, 10));
    // A reply without the time gives the default DateTime and not the current time, so callers
    // must not take the result for a clock reading without a check.
    EXPECT_EQ(Parser::ParseServerTime(newJsonMap()), DateTime());
    EXPECT_EQ(Parser::GetPlayerMessageType(std::string("MANUAL_ADJUSTMENT")), PlayerMessageType::ManualAdustment);
    EXPECT_EQ(Parser::GetPlayerMessageType(std::string("send_message")), PlayerMessageType::SendMessage);
    EXPECT_EQ(Parser::GetPlayerMessageType(std::string("player_transfer")), PlayerMessageType::PlayerTransfer);
    // A missing type gives None like an unknown one, and the warning names it as "null".
    EXPECT_EQ(Parser::GetPlayerMessageType(std::nullopt), PlayerMessageType::None);
    EXPECT_THAT(warnings(), HasSubstr("Failed to parse player message type null"));
    EXPECT_EQ(Parser::GetSnid(105), Snid::Kakao);
}

TEST_F(ParserTransactionsTest, EventsAreWrittenInTheirOwnForm)
{
    auto event = std::make_shared<PurchaseTrackingEvent>(std::string("p"), EventType::ScreenOn, nullptr,
        std::string("coins_1"), std::string("sku"), std::nullopt, 1, Text(), std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt);
    // The same event is passed twice to show that the list is not thinned out. Each element equals
    // the event's own ToDictionary, so the event decides its written form.
    const JsonList written = Parser::EventsToJson({event, event});
    ASSERT_EQ(written->size(), 2u);
    EXPECT_EQ(JsonText::Write((*written)[0]), JsonText::Write(event->ToDictionary()));
}

} // namespace
} // namespace economy
