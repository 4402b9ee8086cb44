#pragma once

#include "sdk/json/JsonValue.h"

#include <memory>
#include <optional>

namespace iap {

struct CatalogProduct;
class StoreProduct;

/// What the library offers the game: a catalog product joined with what the store says of it. An empty text stands
/// for one that neither gave; such a text is written as null.
class PurchasableItem {
public:
    PurchasableItem() = default;
    explicit PurchasableItem(std::string productId);
    /// The store's name, description, price and id replace the catalog's when a store product is given.
    PurchasableItem(const CatalogProduct& catalogProduct, std::shared_ptr<const StoreProduct> storeProduct);
    virtual ~PurchasableItem() = default;

    /// The form kept in the catalog cache and the pending purchases. The store's details are left out.
    sdk::JsonObject ToDictionary() const;
    /// None, with a warning, when the id or the product id is missing. Throws when "price_amount" is not a number.
    static std::shared_ptr<PurchasableItem> FromDictionary(const sdk::JsonObject& itemMap);

    bool Validate() const { return !Id.empty() && !ProductId.empty(); }
    virtual std::string ToString() const;

    /// "$4.99": a US-dollar amount as the catalog shows it.
    static std::string usdPriceText(const sdk::Decimal& amount);

    std::string Id;
    int GameSkuId = 0;
    std::string Name;
    std::string Description;
    std::string DisplayPrice;
    sdk::Decimal PriceAmount;
    /// ISO code.
    std::string Currency;
    /// The store's id for the product.
    std::string ProductId;
    std::string Category;
    int Priority = 0;
    std::optional<platform::List<std::string>> Tags;
    /// The game reads its grant code from here.
    std::optional<sdk::JsonObject> Metadata;
    platform::OrderedMap<std::string, int64_t> Adjustments;
    std::shared_ptr<const StoreProduct> StoreInfo;
};

using PurchasableItemPtr = std::shared_ptr<PurchasableItem>;
using PurchasableItems = platform::List<PurchasableItemPtr>;

} // namespace iap
