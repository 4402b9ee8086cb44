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

/// One kind of thing that the player can hold, which adjustments grant and remove.
class Good {
public:
    Good() = default;
    Good(Text code, Text name, JsonMap xData, bool durable, Text type, bool deleted)
        : Code(std::move(code))
        , Name(std::move(name))
        , XData(std::move(xData))
        , IsDurable(durable)
        , Type(std::move(type))
        , Deleted(deleted)
    {
    }

    JsonMap ToDictionary() const;
    static std::shared_ptr<Good> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }

    Text Code;
    Text Name;
    JsonMap XData;
    /// Owned rather than used up.
    bool IsDurable = false;
    Text Type;
    bool Deleted = false;
};
using AdjustmentList = platform::List<std::shared_ptr<AccountAdjustmentRecord>>;

/// One entry of the economy catalog: what it grants, what it costs, and where the catalog files it. Its prices and
/// extra data are shared with the purchases made from it.
class Item {
public:
    Item() = default;
    /// Every term as the catalog reply gives it; the category and campaign are left for the catalog to link.
    Item(AdjustmentList adjustments, std::string sku, Text originalSku, economy::Stereotype stereotype,
        std::shared_ptr<economy::Price> realPrice, std::shared_ptr<economy::Price> defaultRealPrice,
        std::shared_ptr<economy::Price> localizedRealPrice, std::shared_ptr<economy::Price> defaultLocalizedRealPrice,
        std::string code, Text name, Text description, std::optional<PriceList> virtualPrices,
        std::optional<PriceList> defaultVirtualPrices, bool realPurchaseRequired, bool realPurchaseAvailable,
        bool virtualPurchaseRequired, bool virtualPurchaseAvailable, Text categoryCode, Text campaignCode,
        Text variantCode, Text variantName, Text variantDescription, platform::List<std::string> tags,
        JsonMap userMetaData, bool free, platform::DateTime updatedAt, int32_t priority, bool deleted, bool original,
        AdjustmentList originalAdjustments);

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
