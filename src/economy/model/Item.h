#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/model/Stereotype.h"
#include "platform/base/DateTime.h"
#include "platform/base/List.h"
#include "sdk/json/Decimal.h"

#include <memory>
#include <optional>
#include <string>

namespace economy {

class AccountAdjustmentRecord;
class Campaign;
class Category;

/// An amount in one currency, real money or virtual.
class Price {
public:
    Price() = default;
    Price(sdk::Decimal value, Text currencyCode, bool isRealMoney = false)
        : Value(value)
        , CurrencyCode(std::move(currencyCode))
        , IsRealMoney(isRealMoney)
    {
    }

    /// Nothing, in US dollars of real money.
    static std::shared_ptr<Price> getDefaultPriceObject();

    JsonMap ToDictionary() const;
    static std::shared_ptr<Price> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }

    sdk::Decimal Value;
    Text CurrencyCode;
    bool IsRealMoney = false;
    /// The store's own text of the price, once it has given one.
    Text DisplayPrice;
};

using PriceList = platform::List<std::shared_ptr<Price>>;
using AdjustmentList = platform::List<std::shared_ptr<AccountAdjustmentRecord>>;

/// One entry of the economy catalog: what it grants, what it costs, and where the catalog files it. Its prices and
/// extra data are shared with the purchases made from it.
// TODO(economy): the catalog reply's full constructor and goods come with the response parser.
class Item {
public:
    /// The first virtual price in that currency, or null.
    std::shared_ptr<Price> GetVirtualPrice(const std::string& currencyCode) const;
    std::shared_ptr<Price> GetOriginalVirtualPrice(const std::string& currencyCode) const;
    /// The signed amount of the first adjustment of that code, or 0.
    int64_t GetAdjustmentAmount(const std::string& code) const;
    int64_t GetOriginalAdjustmentAmount(const std::string& code) const;
    AdjustmentList GetGoodAdjustments() const;
    AdjustmentList GetCurrencyAdjustments() const;

    void SetLocalizedPriceFromPaymentSource(std::shared_ptr<economy::Price> price);
    /// Changes nothing while the item has no localized price.
    void SetLocalizedPriceFromPaymentSource(const std::string& displayPrice);
    void SetOriginalLocalizedPriceFromPaymentSource(std::shared_ptr<economy::Price> price);
    void SetOriginalLocalizedPriceFromPaymentSource(const std::string& displayPrice);
    void SetLocalizedNameFromPaymentSource(const std::string& name) { Name = name; }
    void SetLocalizedDescriptionFromPaymentSource(const std::string& description) { Description = description; }

    JsonMap ToDictionary() const;
    /// Throws an argument error when the stored stereotype names no stereotype.
    static std::shared_ptr<Item> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }

    economy::Stereotype Stereotype = economy::Stereotype::Purchasable;
    /// The payment store's product.
    std::string Sku;
    Text OriginalSku;
    std::shared_ptr<economy::Price> Price;
    std::shared_ptr<economy::Price> LocalizedPrice;
    std::shared_ptr<economy::Price> OriginalPrice;
    std::shared_ptr<economy::Price> OriginalLocalizedPrice;
    /// The catalog's key: an override replaces the original item of the same code.
    std::string Code;
    Text Name;
    Text Description;
    bool IsOriginal = false;
    bool RealPurchaseRequired = false;
    bool RealPurchaseAvailable = false;
    bool VirtualPurchaseRequired = false;
    bool VirtualPurchaseAvailable = false;
    /// Set by the catalog that files the item; neither owns the other.
    std::weak_ptr<economy::Category> Category;
    Text CategoryCode;
    std::weak_ptr<economy::Campaign> Campaign;
    Text CampaignCode;
    Text VariantCode;
    Text VariantName;
    Text VariantDescription;
    platform::List<std::string> Tags;
    /// The game's own extra data.
    JsonMap XData;
    AdjustmentList Adjustments;
    AdjustmentList OriginalAdjustments;
    /// Unset and empty are told apart in the stored form.
    std::optional<PriceList> VirtualPrices;
    std::optional<PriceList> OriginalVirtualPrices;
    bool IsFree = false;
    bool IsDeleted = false;
    platform::DateTime UpdatedAt;
    int32_t Priority = 0;
    bool IsPriceFromPaymentSource = false;
    bool IsOriginalPriceFromPaymentSource = false;
};

} // namespace economy
