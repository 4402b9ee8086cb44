/*
 * Checks how a purchasable item is put together from a catalog product and an optional store
 * product, and how it survives being turned into a dictionary and back. The store listings and
 * transaction history entries are checked for the same concerns: which fields they need and how
 * strictly they read them. Each test builds its own input through two small helpers, so no state
 * passes from one test to the next. Expected texts are spelled out in full, which pins key order
 * and number format as well as content.
 */
#include "sdk/iap/PurchasableItem.h"
#include "sdk/iap/CatalogProduct.h"
#include "sdk/iap/StoreProduct.h"
#include "sdk/iap/TransactionHistory.h"
#include "sdk/json/Json.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The parse result is dereferenced unchecked, so the text must be a well-formed JSON object.
// Broken input is therefore not something this helper can be used to test.
sdk::JsonObject object(std::string_view json)
{
    return *sdk::Json::tryDeserializeObject(json);
}

CatalogProduct catalogProduct()
{
    CatalogProduct product;
    product.Id = "coins_1";
    product.Name = "Pile of coins";
    product.UsdAmount = sdk::Decimal::parse("4.99");
    product.GameSkuId = 6;
    product.ProductId = "com.example.coins1";
    product.Category = "credits";
    product.Priority = 2;
    product.Tags = {"best"};
    product.Metadata = object(R"({"grant": "PKG_1"})");
    product.Adjustments.set("bonus", 10);
    return product;
}

TEST(PurchasableItemTest, ACatalogProductAloneIsPricedInDollars)
{
    const PurchasableItem item(catalogProduct(), nullptr);
    EXPECT_EQ(item.DisplayPrice, "$4.99");
    EXPECT_EQ(item.Currency, "USD");
    // With no store product, the catalog's UsdAmount of 4.99 feeds both the number and the "$4.99"
    // text.
    EXPECT_EQ(item.PriceAmount.toDouble(), 4.99);
    EXPECT_EQ(item.ProductId, "com.example.coins1");
    EXPECT_TRUE(item.Description.empty());
}

TEST(PurchasableItemTest, TheStoreProductReplacesPriceNameAndId)
{
    auto store = std::make_shared<StoreProduct>();
    store->ProductId = "store.coins1";
    store->Name = "Coins";
    store->Description = "Many coins";
    store->DisplayPrice = "4,99 €";
    store->Currency = "EUR";
    store->PriceAmount = sdk::Decimal::parse("4.99");
    const PurchasableItem item(catalogProduct(), store);
    EXPECT_EQ(item.DisplayPrice, "4,99 €");
    EXPECT_EQ(item.Currency, "EUR");
    EXPECT_EQ(item.ProductId, "store.coins1");
    // The two ids part ways here: ProductId now comes from the store, while Id stays the
    // catalog's.
    EXPECT_EQ(item.Id, "coins_1");
    EXPECT_EQ(item.StoreInfo, store);
}

TEST(PurchasableItemTest, TheDictionaryFormRoundTripsAllButTheStoreDetails)
{
    PurchasableItem item(catalogProduct(), nullptr);
    // Set after construction, so the item keeps its dollar price and a non-null StoreInfo is there
    // to be left out of the dictionary.
    item.StoreInfo = std::make_shared<StoreProduct>();
    sdk::JsonObject map = item.ToDictionary();
    // The description was never filled, and an empty one is written as null, not as "".
    EXPECT_EQ(sdk::Json::Serialize(map),
        R"({"id":"coins_1","product_id":"com.example.coins1","game_sku_id":6,"name":"Pile of coins",)"
        R"("description":null,"display_price":"$4.99","price_amount":4.99,"currency":"USD","category":"credits",)"
        R"("priority":2,"adjustments":{"bonus":10},"metadata":{"grant":"PKG_1"},"tags":["best"]})");

    // What was written as text is read back from text, as the files hold it.
    const auto read = PurchasableItem::FromDictionary(object(sdk::Json::Serialize(map)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToDictionary(), map);
    EXPECT_FALSE(read->StoreInfo);
}

TEST(PurchasableItemTest, ReadingKeepsWholeAdjustmentsAndNeedsBothIds)
{
    casino::LogRecorder log;
    // An id without a product_id gives an empty result and a logged message, not an exception.
    EXPECT_FALSE(PurchasableItem::FromDictionary(object(R"({"id": "a"})")));
    EXPECT_THAT(log.take(), HasSubstr("PurchasableItem is not valid. PurchasableItem=[PurchasableItem: Id=a,"));

    const auto bare = PurchasableItem::FromDictionary(object(R"({"id": "a", "product_id": "p"})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->PriceAmount.toDouble(), 0);
    EXPECT_EQ(bare->Priority, 0);
    EXPECT_FALSE(bare->Metadata);
    EXPECT_FALSE(bare->Tags);
    EXPECT_TRUE(bare->Adjustments.empty());

    const auto mixed = PurchasableItem::FromDictionary(
        object(R"({"id": "a", "product_id": "p", "priority": "3", "adjustments": {"x": 1, "y": "2", "z": 3}})"));
    // Adjustments drop "y" because its value is the text "2", yet a priority given as the text "3"
    // is read as 3. The price is the strictest of the three: as text it throws.
    EXPECT_THAT(mixed->Adjustments.keys(), ElementsAre("x", "z"));
    EXPECT_EQ(mixed->Priority, 3);
    EXPECT_ANY_THROW(PurchasableItem::FromDictionary(object(R"({"id": "a", "product_id": "p", "price_amount": "1"})")));
}

TEST(PurchasableItemTest, AStoreProductNeedsItsTextsButNotItsPrice)
{
    StoreProduct product;
    product.ProductId = "p";
    product.Name = "n";
    product.Description = "d";
    // The display price is the one text still missing. Once it is set the product is valid,
    // although Currency is empty and PriceAmount is 0.
    EXPECT_FALSE(product.IsValid());
    product.DisplayPrice = "$1";
    EXPECT_TRUE(product.IsValid());
    EXPECT_EQ(product.ToString(), "[ ProductId=p, Name=n, Description=d, DisplayPrice=$1, Currency=, PriceAmount=0");
}

TEST(PurchasableItemTest, AHistoryEntryKeepsItsDateOnlyInTheExactForm)
{
    const auto entry = [](const std::string& date) {
        return object(R"({"transaction_identifier": "GPA.1", "product_id": "p", "os": "android", "occurred_at": ")"
            + date + R"("})");
    };
    const TransactionHistory read = TransactionHistory::FromHistoryEntry(entry("2026-12-28T16:05:09Z"));
    EXPECT_EQ(read.TransactionId, "GPA.1");
    EXPECT_EQ(read.os, "android");
    EXPECT_EQ(read.TransactionDate, platform::DateTime(2026, 12, 28, 16, 5, 9));
    // In turn: a space for the T and no Z, a fraction of a second, a day that February does not
    // have, and no text. None of them throws; the date falls back to the default DateTime.
    for (const char* loose : {"2026-12-28 16:05:09", "2026-12-28T16:05:09.5Z", "2026-02-30T00:00:00Z", ""})
        EXPECT_EQ(TransactionHistory::FromHistoryEntry(entry(loose)).TransactionDate, platform::DateTime()) << loose;

    const TransactionHistoryRequest request;
    EXPECT_EQ(request.Page, 1);
    EXPECT_EQ(request.PerPage, 100);
}

} // namespace
} // namespace iap
