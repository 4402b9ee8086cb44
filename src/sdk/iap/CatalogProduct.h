#pragma once

#include "sdk/json/JsonValue.h"

#include <optional>

namespace iap {

/// One entry of the payments back end's signed catalog. An empty text stands for one that the entry did not give.
struct CatalogProduct {
    std::string Id;
    std::string Name;
    sdk::Decimal UsdAmount;
    int GameSkuId = 0;
    /// The store's id for the product.
    std::string ProductId;
    std::string Category;
    std::string ImageUrl;
    int Priority = 0;
    platform::List<std::string> Tags;
    sdk::JsonObject Metadata;
    platform::OrderedMap<std::string, int64_t> Adjustments;

    bool IsValid() const { return !Id.empty() && !ProductId.empty(); }
};

} // namespace iap
