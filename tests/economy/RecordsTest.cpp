/*
 * Checks that purchases, transactions and messages come back from their stored text with the same
 * content, and what the readers do with missing or unknown values. Most tests build a record, send
 * it through ToDictionary(), real JSON text and FromDictionary(), then compare the fields. Missing
 * values tend to fall back to a default with a logged warning, while unknown enum names are
 * refused with an exception. The rest covers how adjustments are netted, which objects purchases
 * share, and how the transaction pool reuses its objects.
 */
#include "economy/core/JsonText.h"
#include "economy/model/Item.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/TransactionRecord.h"
#include "economy/transactions/EconomyTransactionPool.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace economy {
namespace {

using enum AccountAdjustmentRecordType;
using platform::DateTime;
using testing::HasSubstr;
using testing::IsEmpty;

class RecordsTest : public EconomyTest {};

std::shared_ptr<AccountAdjustmentRecord> adjustment(
    AccountAdjustmentRecordType type, const std::string& code, int64_t amount, int64_t duration = 0)
{
    return std::make_shared<AccountAdjustmentRecord>(type, code, amount, duration);
}

/// The record as the stores keep it: one line of text, read back.
JsonMap throughText(const JsonMap& map)
{
    // Goes through actual text rather than handing the map straight over, so a value that changes
    // its type or precision when written is caught.
    const std::string text = JsonText::Write(map);
    // A line break inside a record would split it in a store that keeps one record per line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    return JsonText::ReadMap(text);
}

TEST_F(RecordsTest, StoredTextIsCompactAsciiAndReadsIntegersAsInt64)
{
    // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold. A reader
    // that went through double would return a number ending in 992.
    const JsonMap map = newJsonMap({{"name", std::string("caf\xc3\xa9")}, {"big", int64_t(9007199254740993)},
        {"price", 19.99}, {"none", nullptr}, {"list", newJsonList({int64_t(1), std::string("a")})}});
    const std::string text = JsonText::Write(map);
    EXPECT_EQ(text, R"({"name":"caf\u00e9","big":9007199254740993,"price":19.99,"none":null,"list":[1,"a"]})");
    const JsonMap back = JsonText::ReadMap(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at("name").as<std::string>(), "caf\xc3\xa9");
    EXPECT_EQ(back->at("big").as<int64_t>(), 9007199254740993);
    EXPECT_TRUE(back->at("none").isNone());
    // Valid JSON that is not an object and text that is cut short both give a null map, without an
    // exception.
    EXPECT_FALSE(JsonText::ReadMap("[1,2]"));
    EXPECT_FALSE(JsonText::ReadMap("{\"a\":"));
}

TEST_F(RecordsTest, RealMoneyPurchaseKeepsEveryFieldThroughTheStoredText)
{
    auto price = std::make_shared<Price>(sdk::Decimal::parse("19.99"), "USD", true);
    // The arguments are told apart by position alone and many are plain strings, so nearly every
    // one has a value of its own; two swapped fields would then show up in the checks below.
    RealMoneyPurchase purchase("code", "variant", "name", "description", 3, DateTime(2024, 5, 6, 7, 8, 9), "tx-1",
        newJsonMap({{"grant", "x"}}), true, "sku.one", price, nullptr, "receipt", "signature", "payload", "note",
        "user", "request", newJsonMap({{"error_message", "oops"}}), "tracking", true);
    const JsonMap stored = throughText(purchase.ToDictionary());
    EXPECT_EQ(stored->at("class").as<std::string>(), "realMoneyPurchase");
    EXPECT_EQ(stored->keys().front(), "class");

    const auto back = std::dynamic_pointer_cast<RealMoneyPurchase>(Purchase::FromDictionary(stored));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ItemCode, "code");
    EXPECT_EQ(back->ItemVariantCode, "variant");
    EXPECT_EQ(back->Quantity, 3);
    EXPECT_EQ(back->Timestamp, DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(back->TransactionIdentifier, "tx-1");
    EXPECT_TRUE(back->IsRestore);
    EXPECT_EQ(back->ItemSku, "sku.one");
    ASSERT_TRUE(back->ItemPrice);
    EXPECT_EQ(back->ItemPrice->Value, sdk::Decimal::parse("19.99"));
    // The localized price was null and stays null, rather than becoming a price of zero.
    EXPECT_FALSE(back->ItemLocalizedPrice);
    EXPECT_EQ(back->ReceiptData, "receipt");
    EXPECT_EQ(back->ReceiptSignature, "signature");
    EXPECT_EQ(back->DeveloperPayload, "payload");
    EXPECT_EQ(back->NotificationId, "note");
    EXPECT_EQ(back->ReceiptUser, "user");
    EXPECT_EQ(back->RequestId, "request");
    EXPECT_EQ(back->TrackingId, "tracking");
    EXPECT_EQ(back->XData->at("error_message").as<std::string>(), "oops");
    EXPECT_TRUE(back->PurchaseFinished);
    // No warning means that the reader found every key it looks for, so the writer and the reader
    // agree on the names.
    EXPECT_THAT(warnings(), IsEmpty());

    stored->remove("client_finished");
    // A missing flag reads as not finished, and the warning names the key.
    EXPECT_FALSE(RealMoneyPurchase::FromDictionary(stored)->PurchaseFinished);
    EXPECT_THAT(warnings(), HasSubstr("client_finished"));
}

TEST_F(RecordsTest, OnlyTheExactRealMoneyTagReadsAsARealMoneyPurchase)
{
    const auto kindOf = [](const JsonMap& map) {
        const std::shared_ptr<Purchase> purchase = Purchase::FromDictionary(map);
        return std::dynamic_pointer_cast<RealMoneyPurchase>(purchase) ? "real" : "virtual";
    };
    EXPECT_STREQ(kindOf(newJsonMap({{"class", "realMoneyPurchase"}})), "real");
    // The tag is compared with its case, and whatever does not match exactly is read as a virtual
    // purchase instead of being refused.
    EXPECT_STREQ(kindOf(newJsonMap({{"class", "RealMoneyPurchase"}})), "virtual");
    EXPECT_STREQ(kindOf(newJsonMap({{"class", "virtualPurchase"}})), "virtual");
    // Read and thrown away, so that the warning checked next comes from the map without a class.
    warnings();
    EXPECT_STREQ(kindOf(newJsonMap({{"itemCode", "a"}})), "virtual");
    EXPECT_THAT(warnings(), HasSubstr("without a class"));
    // No map gives no purchase, unlike a map without a class, which still gives a virtual one.
    EXPECT_FALSE(Purchase::FromDictionary(nullptr));
}

TEST_F(RecordsTest, PurchasesFromItemsShareItsObjectsAndCopiesOwnTheirPrices)
{
    auto item = std::make_shared<Item>();
    item->Sku = "sku";
    item->Code = "code";
    item->Price = std::make_shared<Price>(sdk::Decimal(5), "USD", true);
    item->XData = newJsonMap({{"k", "v"}});
    RealMoneyPurchase purchase("old", "v1", "sig", "user", "request", nullptr);
    EXPECT_EQ(purchase.Quantity, 1);
    // No transaction identifier was passed, so the request identifier stands in for it.
    EXPECT_EQ(purchase.TransactionIdentifier, "request");
    // Set beforehand because the item has no localized price: filling in from the item must clear
    // the old one, not leave it beside the new price.
    purchase.ItemLocalizedPrice = std::make_shared<Price>(sdk::Decimal(1), "EUR");

    // A null item changes nothing, so the old sku survives.
    purchase.PopulatePurchaseFromItem(nullptr);
    EXPECT_EQ(purchase.ItemSku, "old");
    purchase.PopulatePurchaseFromItem(item);
    EXPECT_EQ(purchase.ItemSku, "sku");
    // The "v1" from the constructor is gone, because the item has no variant.
    EXPECT_FALSE(purchase.ItemVariantCode);
    // Compares pointers: the purchase holds the item's own price object, so a change made through
    // one is seen through the other. The same goes for the XData map below.
    EXPECT_EQ(purchase.ItemPrice, item->Price);
    EXPECT_FALSE(purchase.ItemLocalizedPrice);
    EXPECT_EQ(purchase.ItemXData, item->XData);

    RealMoneyPurchase copy(purchase);
    ASSERT_TRUE(copy.ItemPrice);
    // Copying the purchase makes new price and XData objects with equal content, so the display
    // price set on the copy does not reach the original.
    EXPECT_NE(copy.ItemPrice, purchase.ItemPrice);
    copy.ItemPrice->DisplayPrice = "$5.00";
    EXPECT_FALSE(purchase.ItemPrice->DisplayPrice);
    EXPECT_NE(copy.ItemXData, purchase.ItemXData);
    EXPECT_EQ(copy.ItemXData->at("k").as<std::string>(), "v");
}

TEST_F(RecordsTest, VirtualPurchaseKeepsItsPriceOrTheLackOfOne)
{
    Item item;
    item.Sku = "gem.pack";
    item.Code = "gems";
    VirtualPurchase priced(item, std::make_shared<Price>(sdk::Decimal(25), "B"), 2);
    EXPECT_EQ(priced.ItemSku, "gem.pack");
    EXPECT_EQ(priced.ItemCode, "gems");
    // No identifier was passed in, so the purchase gives itself one.
    EXPECT_TRUE(priced.TransactionIdentifier.has_value());
    const auto back =
        std::dynamic_pointer_cast<VirtualPurchase>(Purchase::FromDictionary(throughText(priced.ToDictionary())));
    ASSERT_TRUE(back && back->ItemPrice);
    EXPECT_EQ(back->ItemPrice->Value, sdk::Decimal(25));
    EXPECT_EQ(back->ItemPrice->CurrencyCode, "B");
    EXPECT_EQ(back->Quantity, 2);

    VirtualPurchase unpriced(item, nullptr, 1);
    // A null price must come back as null, since a price of zero would mean something else.
    EXPECT_FALSE(VirtualPurchase::FromDictionary(throughText(unpriced.ToDictionary()))->ItemPrice);
}

TEST_F(RecordsTest, AddingAdjustmentsNetsThemPerKindAndCode)
{
    TransactionRecord record("t", DateTime(2024, 1, 1), TransactionStatus::Pending, nullptr, std::nullopt);
    record.AddAdjustment(adjustment(GrantCurrency, "C", 100));
    // Entries of the same kind and code are merged into one: 100 granted less 30 taken leaves a
    // grant of 70.
    record.AddAdjustment(adjustment(ReduceCurrency, "C", 30));
    ASSERT_EQ(record.AdjustmentRecords.size(), 1u);
    EXPECT_EQ(record.AdjustmentRecords[0]->Type(), GrantCurrency);
    EXPECT_EQ(record.AdjustmentRecords[0]->Amount(), 70);
    // 70 less 100 is -30, which is kept as a reduction of 30. The sign lives in the type, so the
    // amount stays positive when the balance crosses zero.
    record.AddAdjustment(adjustment(ReduceCurrency, "C", 100));
    EXPECT_EQ(record.AdjustmentRecords[0]->Type(), ReduceCurrency);
    EXPECT_EQ(record.AdjustmentRecords[0]->Amount(), 30);
    // The code is "C" again, but goods and currencies are netted apart, so this starts a second
    // entry. The next grant adds 2 to the amount and 0 to the duration, giving 3 and 60.
    record.AddAdjustment(adjustment(GrantGood, "C", 1, 60));
    record.AddAdjustment(adjustment(GrantGood, "C", 2));
    ASSERT_EQ(record.AdjustmentRecords.size(), 2u);
    EXPECT_EQ(record.AdjustmentRecords[1]->Amount(), 3);
    EXPECT_EQ(record.AdjustmentRecords[1]->Duration(), 60);
    EXPECT_EQ(record.CurrencyAdjustmentRecords().size(), 1u);
    // Compares pointers: the filtered list holds the record's own adjustments, not copies of them.
    EXPECT_EQ(record.GoodAdjustmentRecords().front(), record.AdjustmentRecords[1]);
}

TEST_F(RecordsTest, RecordQuestions)
{
    TransactionRecord record("t", DateTime(2024, 1, 1), TransactionStatus::Reconciled, nullptr, std::nullopt);
    EXPECT_TRUE(record.IsEmpty());
    // Reconciled is not counted as final, whereas Failed is, as shown further down.
    EXPECT_FALSE(record.IsAtFinalState());
    EXPECT_FALSE(record.IsMigration() || record.IsSync() || record.IsPurchase());
    record.AdjustmentRecords.push_back(adjustment(GrantGood, "g", 0));
    // An adjustment of amount 0 and no duration does nothing, so the record still counts as empty.
    // A duration alone is enough to change that, even while the amount stays 0.
    EXPECT_TRUE(record.IsEmpty());
    record.AdjustmentRecords[0]->SetDuration(3600);
    EXPECT_FALSE(record.IsEmpty());

    record.Purchase =
        std::make_shared<RealMoneyPurchase>("sku", std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr);
    record.ReceiverQid = "friend";
    EXPECT_TRUE(record.IsRealPurchase());
    EXPECT_FALSE(record.IsVirtualPurchase());
    // A receiver's identifier is not enough for a gift; the network it belongs to must be set as
    // well.
    EXPECT_FALSE(record.IsGift());
    record.ReceiverSnid = Snid::Facebook;
    EXPECT_TRUE(record.IsGift());
    record.Status = TransactionStatus::Failed;
    // A sync is recognised by this reason text, whatever else the record holds, here even a
    // purchase.
    record.Reason = "__sync";
    EXPECT_TRUE(record.IsAtFinalState());
    EXPECT_TRUE(record.IsSync());
}

TEST_F(RecordsTest, TransactionRecordThroughTheStoredText)
{
    TransactionRecord record("t-9", DateTime(2024, 2, 3, 4, 5, 6), TransactionStatus::Incurred, nullptr, "spend", 4, 7,
        Snid::Kakao, "q", true, "digest");
    record.AddAdjustment(adjustment(ReduceCurrency, "coins", 40));
    const JsonMap stored = throughText(record.ToDictionary());
    // A null purchase leaves its key out of the text instead of writing a null.
    EXPECT_FALSE(stored->contains("purchase"));
    const std::shared_ptr<TransactionRecord> back = TransactionRecord::FromDictionary(stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TransactionIdentifier, "t-9");
    EXPECT_EQ(back->Date, DateTime(2024, 2, 3, 4, 5, 6));
    EXPECT_EQ(back->Status, TransactionStatus::Incurred);
    EXPECT_FALSE(back->Purchase);
    EXPECT_EQ(back->Reason, "spend");
    EXPECT_EQ(back->Checkpoint, 4);
    EXPECT_EQ(back->Track, 7);
    EXPECT_EQ(back->ReceiverSnid, Snid::Kakao);
    EXPECT_EQ(back->ReceiverQid, "q");
    EXPECT_TRUE(back->IsTransfer);
    EXPECT_EQ(back->EconomyDigest, "digest");
    ASSERT_EQ(back->AdjustmentRecords.size(), 1u);
    EXPECT_EQ(back->AdjustmentRecords[0]->Amount(), 40);

    record.Purchase = std::make_shared<VirtualPurchase>(Item(), nullptr, 1);
    // The purchase inside carries its own class tag, which is how the reader knows which kind to
    // build.
    EXPECT_TRUE(TransactionRecord::FromDictionary(throughText(record.ToDictionary()))->IsVirtualPurchase());
}

TEST_F(RecordsTest, TransactionRecordReadsDefaultsAndRefusesUnknownNames)
{
    // These two names are the least that a record needs. The other fields may be missing: the
    // identifier stays unset, the numbers become -1 and the adjustments an empty list.
    const std::shared_ptr<TransactionRecord> bare =
        TransactionRecord::FromDictionary(newJsonMap({{"status", "Finished"}, {"receiverSnid", "None"}}));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->TransactionIdentifier);
    EXPECT_EQ(bare->Checkpoint, -1);
    EXPECT_EQ(bare->Track, -1);
    EXPECT_THAT(bare->AdjustmentRecords, IsEmpty());
    EXPECT_THAT(warnings(), HasSubstr("checkpoint"));

    EXPECT_FALSE(TransactionRecord::FromDictionary(nullptr));
    // A null map and an empty one both give a null record without throwing; a map that has some
    // content but lacks a needed name throws instead.
    EXPECT_FALSE(TransactionRecord::FromDictionary(newJsonMap()));
    // Names are matched with their case, and an empty string is not taken as None. Each pair has
    // one wrong name at most, so it is clear which of the two was refused.
    for (const auto& [status, snid] : {std::pair{"finished", "None"}, {"Finished", "none"}, {"Finished", ""}}) {
        EXPECT_THROW(TransactionRecord::FromDictionary(newJsonMap({{"status", status}, {"receiverSnid", snid}})),
            std::invalid_argument)
            << status << " " << snid;
    }
    EXPECT_THROW(TransactionRecord::FromDictionary(newJsonMap({{"status", "Finished"}})), std::invalid_argument);
    warnings();
}

TEST_F(RecordsTest, PlayerMessageThroughTheStoredText)
{
    PlayerMessage message("m1", PlayerMessageType::ManualAdustment, DateTime(2024, 3, 4), "Title", "Text", Snid::Qorvex,
        "sender", PlayerMessage::Adjustments{adjustment(GrantCurrency, "A", 1), adjustment(GrantCurrency, "B", 2)},
        PlayerMessage::Adjustments{adjustment(GrantGood, "C", 3)}, false, "digest");
    const auto all = message.getAllAdjustments();
    ASSERT_EQ(all.size(), 3u);
    // Goods come before currencies, although the constructor takes the currencies first; within
    // each list the order is kept.
    EXPECT_EQ(all[0]->Code(), "C");
    EXPECT_EQ(all[1]->Code(), "A");
    EXPECT_EQ(all[2]->Code(), "B");
    message.AcknowledgeMessage();
    // Acknowledging twice is allowed and leaves the message acknowledged.
    message.AcknowledgeMessage();
    EXPECT_TRUE(message.IsAcknowledged);

    const JsonMap stored = throughText(message.ToDictionary());
    EXPECT_EQ(stored->at("type").as<std::string>(), "ManualAdustment");
    const std::shared_ptr<PlayerMessage> back = PlayerMessage::FromDictionary(stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Type, PlayerMessageType::ManualAdustment);
    EXPECT_EQ(back->SenderSnid, Snid::Qorvex);
    EXPECT_TRUE(back->IsAcknowledged);
    EXPECT_EQ(back->getAllAdjustments().size(), 3u);
    EXPECT_EQ(back->EconomyDigest, "digest");

    message.CurrencyAdjustments.reset();
    message.GoodAdjustments.reset();
    const JsonMap bare = message.ToDictionary();
    EXPECT_FALSE(bare->contains("currency_adjustments") || bare->contains("good_adjustments"));
    const std::shared_ptr<PlayerMessage> bareBack = PlayerMessage::FromDictionary(bare);
    // Lists that are not set are left out of the map but come back as empty lists, so a reader can
    // use them without checking, and the difference between unset and empty is lost.
    ASSERT_TRUE(bareBack->CurrencyAdjustments && bareBack->GoodAdjustments);
    EXPECT_THAT(*bareBack->CurrencyAdjustments, IsEmpty());

    bare->set("sender_snid", "Nobody");
    EXPECT_THROW(PlayerMessage::FromDictionary(bare), std::invalid_argument);
}

TEST_F(RecordsTest, PoolHandsBackWhatWasRecycledOnce)
{
    const std::shared_ptr<EconomyTransaction> made = EconomyTransactionPool::NewEconomyTransaction("a");
    // Counted after the transaction was taken out, so the checks hold however many the pool held
    // at the start.
    const int32_t before = EconomyTransactionPool::Size();
    EXPECT_EQ(made->TransactionIdentifier(), "a");
    EconomyTransactionPool::Recycle(made);
    // The second call must be ignored: with the same object in the pool twice, two later callers
    // would share one transaction.
    EconomyTransactionPool::Recycle(made);
    EXPECT_EQ(EconomyTransactionPool::Size(), before + 1);
    const std::shared_ptr<EconomyTransaction> again = EconomyTransactionPool::NewEconomyTransaction();
    // The pool returns the very object that was recycled, not a new one.
    EXPECT_EQ(again, made);
    // A reused transaction gets a new identifier, so the "a" of its earlier use does not carry
    // over.
    EXPECT_NE(again->TransactionIdentifier(), "a");
    EXPECT_EQ(again->TransactionIdentifier().size(), 36u);
    EXPECT_EQ(EconomyTransactionPool::Size(), before);
}

} // namespace
} // namespace economy
