/*
 * Builds the items offered to the game, either from a catalog product with optional store details
 * or from a saved dictionary. ToDictionary and FromDictionary share one set of keys, and both the
 * catalog cache and the pending purchases depend on them, so a renamed key would no longer match
 * data already saved.
 */
#include "sdk/iap/PurchasableItem.h"

#include "platform/base/Format.h"
#include "sdk/iap/CatalogProduct.h"
#include "sdk/iap/StoreProduct.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/logging/Logger.h"
#include "sdk/util/Exception.h"

namespace iap {

using namespace sdk::CollectionsUtil;

namespace {

sdk::JsonValue textOrNull(const std::string& text)
{
    return text.empty() ? sdk::JsonValue() : sdk::JsonValue(text);
}

} // namespace

PurchasableItem::PurchasableItem(std::string productId)
    : ProductId(std::move(productId))
{
}

// Starts from the catalog's values with a US-dollar price, then lets the store override them. A
// catalog amount of 4.99 without a store product gives "$4.99", 4.99 and "USD".
PurchasableItem::PurchasableItem(const CatalogProduct& catalogProduct, std::shared_ptr<const StoreProduct> storeProduct)
    : Id(catalogProduct.Id)
    , GameSkuId(catalogProduct.GameSkuId)
    , Name(catalogProduct.Name)
    , DisplayPrice(usdPriceText(catalogProduct.UsdAmount))
    , PriceAmount(catalogProduct.UsdAmount)
    , Currency("USD")
    , ProductId(catalogProduct.ProductId)
    , Category(catalogProduct.Category)
    , Priority(catalogProduct.Priority)
    , Tags(catalogProduct.Tags)
    , Metadata(catalogProduct.Metadata)
    , Adjustments(catalogProduct.Adjustments)
    , StoreInfo(std::move(storeProduct))
{
    if (!StoreInfo)
        return;
    // Price text, amount and currency are replaced together so that they keep describing the same
    // price. The store's values are taken even when they are empty.
    Name = StoreInfo->Name;
    Description = StoreInfo->Description;
    DisplayPrice = StoreInfo->DisplayPrice;
    PriceAmount = StoreInfo->PriceAmount;
    Currency = StoreInfo->Currency;
    ProductId = StoreInfo->ProductId;
}

// The conversion to double serves the text only; PriceAmount keeps the decimal value.
std::string PurchasableItem::usdPriceText(const sdk::Decimal& amount)
{
    return platform::formatText("{0:C}", amount.toDouble());
}

sdk::JsonObject PurchasableItem::ToDictionary() const
{
    sdk::JsonObject map;
    map.set("id", textOrNull(Id));
    map.set("product_id", textOrNull(ProductId));
    map.set("game_sku_id", GameSkuId);
    map.set("name", textOrNull(Name));
    map.set("description", textOrNull(Description));
    map.set("display_price", textOrNull(DisplayPrice));
    map.set("price_amount", PriceAmount);
    map.set("currency", textOrNull(Currency));
    map.set("category", textOrNull(Category));
    map.set("priority", Priority);
    map.set("adjustments", sdk::JsonValue(Adjustments));
    // Absent metadata or tags are written as null, and empty ones as an empty map or list, so the
    // two cases stay distinct in the saved form.
    map.set("metadata", Metadata ? sdk::JsonValue(*Metadata) : sdk::JsonValue());
    map.set("tags", Tags ? sdk::JsonValue(*Tags) : sdk::JsonValue());
    return map;
}

std::shared_ptr<PurchasableItem> PurchasableItem::FromDictionary(const sdk::JsonObject& itemMap)
{
    auto item = std::make_shared<PurchasableItem>();
    item->Id = GetString(itemMap, "id");
    item->ProductId = GetString(itemMap, "product_id");
    item->GameSkuId = GetInt(itemMap, "game_sku_id");
    item->Name = GetString(itemMap, "name");
    item->Description = GetString(itemMap, "description");
    item->DisplayPrice = GetString(itemMap, "display_price");
    const sdk::JsonValue price = GetObject(itemMap, "price_amount");
    // A missing or null price leaves the default amount. Whole numbers, doubles and decimals are
    // accepted, but a text such as "4.99" throws instead of being converted.
    if (!price.isNull()) {
        if (!price.as<int64_t>() && !price.as<double>() && !price.as<sdk::Decimal>())
            throw sdk::InvalidCastException("\"price_amount\" holds " + price.typeName() + ", not a number.");
        item->PriceAmount = sdk::convertTo<sdk::Decimal>(price);
    }
    item->Currency = GetString(itemMap, "currency");
    item->Category = GetString(itemMap, "category");
    item->Priority = GetInt(itemMap, "priority");
    if (const sdk::JsonObject* adjustments = GetDictionary(itemMap, "adjustments")) {
        for (const auto& [key, value] : *adjustments) {
            // Entries that are not whole numbers are dropped without failing the item: {"a": 5,
            // "b": 2.5} keeps only "a".
            if (const auto* whole = value.as<int64_t>())
                item->Adjustments.set(key, *whole);
        }
    }
    if (const sdk::JsonObject* metadata = GetDictionary(itemMap, "metadata"))
        item->Metadata = *metadata;
    item->Tags = GetList<std::string>(itemMap, "tags");
    // Checked last, once the fields are filled, so the warning shows the whole item. Callers must
    // handle the null: the catalog load skips the item, and the pending purchases look the product
    // up instead.
    if (!item->Validate()) {
        sdk::Log<PurchasableItem>::Warn("PurchasableItem is not valid. PurchasableItem={0}", item->ToString());
        return nullptr;
    }
    return item;
}

std::string PurchasableItem::ToString() const
{
    return platform::formatText("[PurchasableItem: Id={0}, GameSkuId={1}, Name={2}, Description={3}, DisplayPrice={4}, "
                                "PriceAmount={5}, Currency={6}, ProductId={7}, Category={8}, Priority={9}, Tags={10}, "
                                "Metadata={11}, Adjustments={12}]",
        Id, GameSkuId, Name, Description, DisplayPrice, PriceAmount.ToString(), Currency, ProductId, Category, Priority,
        Tags ? GetCollectionAsString(*Tags) : "", Metadata ? GetContentsAsString(*Metadata) : "",
        GetContentsAsString(Adjustments));
}

} // namespace iap
