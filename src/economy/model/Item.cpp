/*
 * Implements prices, goods and catalog items: their conversion to JSON maps and back, and an
 * item's lookups and price updates. An item's map nests those of its prices and adjustments, and
 * reading rebuilds them through the matching FromDictionary calls. The small helpers at the top
 * keep the null and unset cases alike for current and original terms. Prices and adjustments are
 * held by shared pointer, so lookups hand out the item's own objects, and a change made through
 * one is seen by every holder.
 */
#include "economy/model/Item.h"

#include "economy/core/DateUtils.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/SerializingConstants.h"

#include <stdexcept>

namespace economy {

using platform::List;
using platform::Value;

namespace {

// A null price becomes an empty value, so its key is still written and reads back through a null
// check instead of a missing entry.
Value priceValue(const std::shared_ptr<Price>& price)
{
    return price ? Value(price->ToDictionary()) : Value();
}

Value mapValue(const JsonMap& map)
{
    return map ? Value(map) : Value();
}

// Keeps the order of the prices, on which the first-match lookups depend. A null entry is written
// as an empty value, which readPrices later skips, so a list with nulls comes back shorter.
JsonList priceMaps(const PriceList& prices)
{
    JsonList list = newJsonList();
    for (const std::shared_ptr<Price>& price : prices)
        list->push_back(priceValue(price));
    return list;
}

std::optional<PriceList> readPrices(const JsonMap& map, const std::string& key)
{
    // Only a missing key means unset. A key that is present always gives a list, even if nothing
    // in it can be used: no key gives nullopt, while [] and ["x"] both give an empty list.
    if (!map->contains(key))
        return std::nullopt;
    PriceList prices;
    if (const JsonList list = DictionaryUtils::GetList(map, key)) {
        for (const Value& element : *list) {
            if (element.is<JsonMap>() && element.as<JsonMap>())
                prices.push_back(Price::FromDictionary(element.as<JsonMap>()));
        }
    }
    return prices;
}

// Walks the list in order and returns the first match as the shared object itself, not a copy.
// Null entries are passed over, and an unset list gives the same null as a currency that is not
// found.
std::shared_ptr<Price> firstIn(const std::optional<PriceList>& prices, const std::string& currencyCode)
{
    if (!prices)
        return nullptr;
    for (const std::shared_ptr<Price>& price : *prices) {
        if (price && price->CurrencyCode == currencyCode)
            return price;
    }
    return nullptr;
}

// Takes the first match and does not add up: with entries of +100 and +50 for the same code the
// result is 100. A result of 0 can mean either no match or an adjustment whose amount is zero.
// Entries must not be null.
int64_t firstAmount(const AdjustmentList& adjustments, const std::string& code)
{
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : adjustments) {
        if (adjustment->Code() == code)
            return adjustment->GetAmountPlusOrMinus();
    }
    return 0;
}

} // namespace

std::shared_ptr<Price> Price::getDefaultPriceObject()
{
    // Made anew on each call, so a caller can change the result without affecting others.
    return std::make_shared<Price>(sdk::Decimal(0), "USD", true);
}

JsonMap Price::ToDictionary() const
{
    // Value here is the price's own decimal field, which hides the platform type of the same name
    // used by the helpers above. It is written as a double.
    return newJsonMap({{SerializingConstants::CLASS, SerializingConstants::PRICE},
        {SerializingConstants::VALUE, Value.toDouble()}, {SerializingConstants::REAL_MONEY, IsRealMoney},
        {SerializingConstants::CURRENCY_CODE, DictionaryUtils::ValueOf(CurrencyCode)},
        {SerializingConstants::DISPLAY_PRICE, DictionaryUtils::ValueOf(DisplayPrice)}});
}

std::shared_ptr<Price> Price::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    auto price = std::make_shared<Price>(DictionaryUtils::GetDecimal(map, SerializingConstants::VALUE),
        DictionaryUtils::GetString(map, SerializingConstants::CURRENCY_CODE),
        DictionaryUtils::GetBool(map, SerializingConstants::REAL_MONEY));
    // The constructor takes no display text, so it is filled in afterwards, and it stays at its
    // default when the map has no such key.
    if (map->contains(SerializingConstants::DISPLAY_PRICE))
        price->DisplayPrice = DictionaryUtils::GetString(map, SerializingConstants::DISPLAY_PRICE);
    return price;
}

JsonMap Good::ToDictionary() const
{
    // Unlike the maps of prices and items, this one carries no class entry.
    return newJsonMap({{SerializingConstants::CODE, DictionaryUtils::ValueOf(Code)},
        {SerializingConstants::NAME, DictionaryUtils::ValueOf(Name)}, {SerializingConstants::XDATA, mapValue(XData)},
        {SerializingConstants::DURABLE, IsDurable}, {SerializingConstants::TYPE, DictionaryUtils::ValueOf(Type)},
        {SerializingConstants::DELETED, Deleted}});
}

std::shared_ptr<Good> Good::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    return std::make_shared<Good>(DictionaryUtils::GetString(map, SerializingConstants::CODE),
        DictionaryUtils::GetString(map, SerializingConstants::NAME),
        DictionaryUtils::GetDictionary(map, SerializingConstants::XDATA),
        DictionaryUtils::GetBool(map, SerializingConstants::DURABLE),
        DictionaryUtils::GetString(map, SerializingConstants::TYPE),
        DictionaryUtils::GetBool(map, SerializingConstants::DELETED));
}

// The "default" arguments become the Original fields, and userMetaData becomes XData. The four
// real prices stand side by side with one type, as do several flags and texts, so swapped
// arguments would still compile; check the order against the declaration. The two payment source
// flags are not arguments and start false, and the category and campaign links start empty. Types
// are written with economy:: because the fields Price and Stereotype share their names.
Item::Item(AdjustmentList adjustments, std::string sku, Text originalSku, economy::Stereotype stereotype,
    std::shared_ptr<economy::Price> realPrice, std::shared_ptr<economy::Price> defaultRealPrice,
    std::shared_ptr<economy::Price> localizedRealPrice, std::shared_ptr<economy::Price> defaultLocalizedRealPrice,
    std::string code, Text name, Text description, std::optional<PriceList> virtualPrices,
    std::optional<PriceList> defaultVirtualPrices, bool realPurchaseRequired, bool realPurchaseAvailable,
    bool virtualPurchaseRequired, bool virtualPurchaseAvailable, Text categoryCode, Text campaignCode, Text variantCode,
    Text variantName, Text variantDescription, List<std::string> tags, JsonMap userMetaData, bool free,
    platform::DateTime updatedAt, int32_t priority, bool deleted, bool original, AdjustmentList originalAdjustments)
    : Stereotype(stereotype)
    , Sku(std::move(sku))
    , OriginalSku(std::move(originalSku))
    , Price(std::move(realPrice))
    , LocalizedPrice(std::move(localizedRealPrice))
    , OriginalPrice(std::move(defaultRealPrice))
    , OriginalLocalizedPrice(std::move(defaultLocalizedRealPrice))
    , Code(std::move(code))
    , Name(std::move(name))
    , Description(std::move(description))
    , IsOriginal(original)
    , RealPurchaseRequired(realPurchaseRequired)
    , RealPurchaseAvailable(realPurchaseAvailable)
    , VirtualPurchaseRequired(virtualPurchaseRequired)
    , VirtualPurchaseAvailable(virtualPurchaseAvailable)
    , CategoryCode(std::move(categoryCode))
    , CampaignCode(std::move(campaignCode))
    , VariantCode(std::move(variantCode))
    , VariantName(std::move(variantName))
    , VariantDescription(std::move(variantDescription))
    , Tags(std::move(tags))
    , XData(std::move(userMetaData))
    , Adjustments(std::move(adjustments))
    , OriginalAdjustments(std::move(originalAdjustments))
    , VirtualPrices(std::move(virtualPrices))
    , OriginalVirtualPrices(std::move(defaultVirtualPrices))
    , IsFree(free)
    , IsDeleted(deleted)
    , UpdatedAt(updatedAt)
    , Priority(priority)
{
}

std::shared_ptr<Price> Item::GetVirtualPrice(const std::string& currencyCode) const
{
    // Null does not tell an unset list from one that lacks the currency; test VirtualPrices itself
    // for that.
    return firstIn(VirtualPrices, currencyCode);
}

std::shared_ptr<Price> Item::GetOriginalVirtualPrice(const std::string& currencyCode) const
{
    return firstIn(OriginalVirtualPrices, currencyCode);
}

int64_t Item::GetAdjustmentAmount(const std::string& code) const
{
    return firstAmount(Adjustments, code);
}

int64_t Item::GetOriginalAdjustmentAmount(const std::string& code) const
{
    return firstAmount(OriginalAdjustments, code);
}

// Builds a new list in the original order. The records in it are shared with the item, so editing
// a record changes the item, while adding to or removing from the result does not.
AdjustmentList Item::GetGoodAdjustments() const
{
    AdjustmentList goods;
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : Adjustments) {
        if (adjustment->IsGoodAdjustment())
            goods.push_back(adjustment);
    }
    return goods;
}

// Tests each record on its own, independently of GetGoodAdjustments, and likewise shares the
// records.
AdjustmentList Item::GetCurrencyAdjustments() const
{
    AdjustmentList currencies;
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : Adjustments) {
        if (adjustment->IsCurrencyAdjustment())
            currencies.push_back(adjustment);
    }
    return currencies;
}

// Swaps in another price object, so whoever holds the earlier one keeps seeing the old price. The
// flag is set even when the new price is null.
void Item::SetLocalizedPriceFromPaymentSource(std::shared_ptr<economy::Price> price)
{
    LocalizedPrice = std::move(price);
    IsPriceFromPaymentSource = true;
}

void Item::SetLocalizedPriceFromPaymentSource(const std::string& displayPrice)
{
    // With no price to carry the text, the flag is left as it was too, so it does not claim a
    // store price that was never stored.
    if (!LocalizedPrice)
        return;
    // Edits the price object in place, so everyone sharing it sees the new text. Only the text
    // changes; the amount and currency stay.
    LocalizedPrice->DisplayPrice = displayPrice;
    IsPriceFromPaymentSource = true;
}

// Replaces the pointer only for the original price; the current localized price and its flag are
// untouched.
void Item::SetOriginalLocalizedPriceFromPaymentSource(std::shared_ptr<economy::Price> price)
{
    OriginalLocalizedPrice = std::move(price);
    IsOriginalPriceFromPaymentSource = true;
}

void Item::SetOriginalLocalizedPriceFromPaymentSource(const std::string& displayPrice)
{
    if (!OriginalLocalizedPrice)
        return;
    // If both localized prices point to one object, this text shows up in the current price as
    // well, though only the original's flag is set.
    OriginalLocalizedPrice->DisplayPrice = displayPrice;
    IsOriginalPriceFromPaymentSource = true;
}

// Writes the category and campaign by code only; the weak links to them are left out, so an item
// read back has to be linked again.
JsonMap Item::ToDictionary() const
{
    JsonList tags = newJsonList();
    for (const std::string& tag : Tags)
        tags->push_back(tag);
    JsonMap map = newJsonMap({{SerializingConstants::CLASS, SerializingConstants::ITEM},
        {SerializingConstants::STEREOTYPE, platform::enumName(Stereotype)}, {SerializingConstants::SKU, Sku},
        {SerializingConstants::ORIGINAL_SKU, DictionaryUtils::ValueOf(OriginalSku)},
        {SerializingConstants::PRICE, priceValue(Price)},
        {SerializingConstants::LOCALIZED_PRICE, priceValue(LocalizedPrice)},
        {SerializingConstants::ORIGINAL_PRICE, priceValue(OriginalPrice)},
        {SerializingConstants::ORIGINAL_LOCALIZED_PRICE, priceValue(OriginalLocalizedPrice)},
        {SerializingConstants::CODE, Code}, {SerializingConstants::NAME, DictionaryUtils::ValueOf(Name)},
        {SerializingConstants::DESCRIPTION, DictionaryUtils::ValueOf(Description)},
        {SerializingConstants::ORIGINAL, IsOriginal},
        {SerializingConstants::REAL_PURCHASE_REQUIRED, RealPurchaseRequired},
        {SerializingConstants::REAL_PURCHASE_AVAILABLE, RealPurchaseAvailable},
        {SerializingConstants::VIRTUAL_PURCHASE_REQUIRED, VirtualPurchaseRequired},
        {SerializingConstants::VIRTUAL_PURCHASE_AVAILABLE, VirtualPurchaseAvailable},
        {SerializingConstants::CATEGORY_CODE, DictionaryUtils::ValueOf(CategoryCode)},
        {SerializingConstants::CAMPAIGN_CODE, DictionaryUtils::ValueOf(CampaignCode)},
        {SerializingConstants::VARIANT_CODE, DictionaryUtils::ValueOf(VariantCode)},
        {SerializingConstants::VARIANT_NAME, DictionaryUtils::ValueOf(VariantName)},
        {SerializingConstants::VARIANT_DESCRIPTION, DictionaryUtils::ValueOf(VariantDescription)},
        {SerializingConstants::XDATA, mapValue(XData)}, {SerializingConstants::TAGS, tags},
        {SerializingConstants::ADJUSTMENTS, AccountAdjustmentRecord::ToDictionaries(Adjustments)},
        {SerializingConstants::ORIGINAL_ADJUSTMENTS, AccountAdjustmentRecord::ToDictionaries(OriginalAdjustments)}});
    // An unset list leaves its key out, while an empty one is written as an empty list. readPrices
    // relies on this difference, so writing an empty value here would turn unset into empty.
    if (VirtualPrices)
        map->set(SerializingConstants::VIRTUAL_PRICES, priceMaps(*VirtualPrices));
    if (OriginalVirtualPrices)
        map->set(SerializingConstants::ORIGINAL_VIRTUAL_PRICES, priceMaps(*OriginalVirtualPrices));
    map->set(SerializingConstants::FREE, IsFree);
    map->set(SerializingConstants::DELETED, IsDeleted);
    // The time is stored as ISO 8601 text, which FromDictionary parses with the matching DateUtils
    // call.
    map->set(SerializingConstants::UPDATED_AT, DictionaryUtils::ValueOf(DateUtils::DateToISO8601(UpdatedAt)));
    map->set(SerializingConstants::PRIORITY, Priority);
    map->set(SerializingConstants::PRICE_FROM_PAYMENT_SOURCE, IsPriceFromPaymentSource);
    map->set(SerializingConstants::ORIGINAL_PRICE_FROM_PAYMENT_SOURCE, IsOriginalPriceFromPaymentSource);
    return map;
}

std::shared_ptr<Item> Item::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    // Read before the item is made, so a stereotype that names none throws with nothing half
    // built.
    const economy::Stereotype stereotype =
        DictionaryUtils::GetEnum<economy::Stereotype>(map, SerializingConstants::STEREOTYPE);

    // Filled field by field instead of through the long constructor, which has no arguments for
    // the payment source flags. Category and Campaign are not assigned here and stay empty.
    auto item = std::make_shared<Item>();
    item->Stereotype = stereotype;
    // Sku and Code are plain strings that cannot be unset, so they need a fallback; the optional
    // texts are passed on as read.
    item->Sku = DictionaryUtils::GetString(map, SerializingConstants::SKU).value_or("");
    item->OriginalSku = DictionaryUtils::GetString(map, SerializingConstants::ORIGINAL_SKU);
    // Before :: only types and namespaces are looked up, so Price means the class here despite the
    // field of that name. A null map gives a null price.
    item->Price = Price::FromDictionary(DictionaryUtils::GetDictionary(map, SerializingConstants::PRICE));
    item->LocalizedPrice =
        Price::FromDictionary(DictionaryUtils::GetDictionary(map, SerializingConstants::LOCALIZED_PRICE));
    item->OriginalPrice =
        Price::FromDictionary(DictionaryUtils::GetDictionary(map, SerializingConstants::ORIGINAL_PRICE));
    item->OriginalLocalizedPrice =
        Price::FromDictionary(DictionaryUtils::GetDictionary(map, SerializingConstants::ORIGINAL_LOCALIZED_PRICE));
    item->Code = DictionaryUtils::GetString(map, SerializingConstants::CODE).value_or("");
    item->Name = DictionaryUtils::GetString(map, SerializingConstants::NAME);
    item->Description = DictionaryUtils::GetString(map, SerializingConstants::DESCRIPTION);
    item->IsOriginal = DictionaryUtils::GetBool(map, SerializingConstants::ORIGINAL);
    item->RealPurchaseRequired = DictionaryUtils::GetBool(map, SerializingConstants::REAL_PURCHASE_REQUIRED);
    item->RealPurchaseAvailable = DictionaryUtils::GetBool(map, SerializingConstants::REAL_PURCHASE_AVAILABLE);
    item->VirtualPurchaseRequired = DictionaryUtils::GetBool(map, SerializingConstants::VIRTUAL_PURCHASE_REQUIRED);
    item->VirtualPurchaseAvailable = DictionaryUtils::GetBool(map, SerializingConstants::VIRTUAL_PURCHASE_AVAILABLE);
    item->CategoryCode = DictionaryUtils::GetString(map, SerializingConstants::CATEGORY_CODE);
    item->CampaignCode = DictionaryUtils::GetString(map, SerializingConstants::CAMPAIGN_CODE);
    item->VariantCode = DictionaryUtils::GetString(map, SerializingConstants::VARIANT_CODE);
    item->VariantName = DictionaryUtils::GetString(map, SerializingConstants::VARIANT_NAME);
    item->VariantDescription = DictionaryUtils::GetString(map, SerializingConstants::VARIANT_DESCRIPTION);
    item->XData = DictionaryUtils::GetDictionary(map, SerializingConstants::XDATA);
    if (const JsonList tags = DictionaryUtils::GetList(map, SerializingConstants::TAGS)) {
        for (const Value& tag : *tags) {
            // Elements that are not strings are dropped, and the rest keep their order.
            if (tag.is<std::string>())
                item->Tags.push_back(tag.as<std::string>());
        }
    }
    item->Adjustments = AccountAdjustmentRecord::ListFromDictionary(map, SerializingConstants::ADJUSTMENTS);
    item->OriginalAdjustments =
        AccountAdjustmentRecord::ListFromDictionary(map, SerializingConstants::ORIGINAL_ADJUSTMENTS);
    // Stays unset when the key is missing, mirroring how ToDictionary leaves it out.
    item->VirtualPrices = readPrices(map, SerializingConstants::VIRTUAL_PRICES);
    item->OriginalVirtualPrices = readPrices(map, SerializingConstants::ORIGINAL_VIRTUAL_PRICES);
    item->IsFree = DictionaryUtils::GetBool(map, SerializingConstants::FREE);
    item->IsDeleted = DictionaryUtils::GetBool(map, SerializingConstants::DELETED);
    item->UpdatedAt = DateUtils::DateFromISO8601(DictionaryUtils::GetString(map, SerializingConstants::UPDATED_AT));
    item->Priority = DictionaryUtils::GetInt(map, SerializingConstants::PRIORITY);
    // Restored directly rather than through the setters, which would set the flag to true whatever
    // was stored.
    item->IsPriceFromPaymentSource = DictionaryUtils::GetBool(map, SerializingConstants::PRICE_FROM_PAYMENT_SOURCE);
    item->IsOriginalPriceFromPaymentSource =
        DictionaryUtils::GetBool(map, SerializingConstants::ORIGINAL_PRICE_FROM_PAYMENT_SOURCE);
    return item;
}

} // namespace economy
