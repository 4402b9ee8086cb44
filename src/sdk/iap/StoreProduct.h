#pragma once

#include "sdk/json/Decimal.h"

#include <memory>
#include <string>

namespace iap {

/// A product as the device's store describes it. An empty text stands for one that the store did not give.
class StoreProduct {
public:
    virtual ~StoreProduct() = default;

    /// Currency and amount may be missing: Amazon's store gives neither.
    virtual bool IsValid() const;
    virtual std::string ToString() const;

    std::string ProductId;
    std::string Name;
    std::string Description;
    /// The store's price text in the player's currency.
    std::string DisplayPrice;
    std::string Currency;
    sdk::Decimal PriceAmount;
};

using StoreProductPtr = std::shared_ptr<const StoreProduct>;

} // namespace iap
