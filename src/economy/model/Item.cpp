#include "economy/model/Item.h"

#include "economy/core/DateUtils.h"
#include "economy/model/AccountAdjustmentRecord.h"

#include <stdexcept>

namespace economy {

using platform::List;
using platform::Value;

namespace {

Value priceValue(const std::shared_ptr<Price>& price)
{
    return price ? Value(price->ToDictionary()) : Value();
}

Value mapValue(const JsonMap& map)
{
    return map ? Value(map) : Value();
}

JsonList adjustmentMaps(const AdjustmentList& adjustments)
{
    JsonList list = newJsonList();
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : adjustments)
        list->push_back(adjustment->ToDictionary());
    return list;
}

JsonList priceMaps(const PriceList& prices)
{
    JsonList list = newJsonList();
    for (const std::shared_ptr<Price>& price : prices)
        list->push_back(priceValue(price));
    return list;
}

AdjustmentList readAdjustments(const JsonMap& map, const std::string& key)
{
    AdjustmentList adjustments;
    if (const JsonList list = DictionaryUtils::GetList(map, key)) {
        for (const Value& element : *list) {
            if (element.is<JsonMap>() && element.as<JsonMap>())
                adjustments.push_back(AccountAdjustmentRecord::FromDictionary(element.as<JsonMap>()));
        }
    }
    return adjustments;
}

std::optional<PriceList> readPrices(const JsonMap& map, const std::string& key)
{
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
    return std::make_shared<Price>(sdk::Decimal(0), "USD", true);
}

JsonMap Price::ToDictionary() const
{
    return newJsonMap({{"class", "price"}, {"value", Value.toDouble()}, {"realMoney", IsRealMoney},
        {"currencyCode", DictionaryUtils::ValueOf(CurrencyCode)},
        {"displayPrice", DictionaryUtils::ValueOf(DisplayPrice)}});
}

std::shared_ptr<Price> Price::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    auto price = std::make_shared<Price>(DictionaryUtils::GetDecimal(map, "value"),
        DictionaryUtils::GetString(map, "currencyCode"), DictionaryUtils::GetBool(map, "realMoney"));
    if (map->contains("displayPrice"))
        price->DisplayPrice = DictionaryUtils::GetString(map, "displayPrice");
    return price;
}

JsonMap Good::ToDictionary() const
{
    return newJsonMap(
        {{"code", DictionaryUtils::ValueOf(Code)}, {"name", DictionaryUtils::ValueOf(Name)}, {"xData", mapValue(XData)},
            {"durable", IsDurable}, {"type", DictionaryUtils::ValueOf(Type)}, {"deleted", Deleted}});
}

std::shared_ptr<Good> Good::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    return std::make_shared<Good>(DictionaryUtils::GetString(map, "code"), DictionaryUtils::GetString(map, "name"),
        DictionaryUtils::GetDictionary(map, "xData"), DictionaryUtils::GetBool(map, "durable"),
        DictionaryUtils::GetString(map, "type"), DictionaryUtils::GetBool(map, "deleted"));
}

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

AdjustmentList Item::GetGoodAdjustments() const
{
    AdjustmentList goods;
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : Adjustments) {
        if (adjustment->IsGoodAdjustment())
            goods.push_back(adjustment);
    }
    return goods;
}

AdjustmentList Item::GetCurrencyAdjustments() const
{
    AdjustmentList currencies;
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : Adjustments) {
        if (adjustment->IsCurrencyAdjustment())
            currencies.push_back(adjustment);
    }
    return currencies;
}

void Item::SetLocalizedPriceFromPaymentSource(std::shared_ptr<economy::Price> price)
{
    LocalizedPrice = std::move(price);
    IsPriceFromPaymentSource = true;
}

void Item::SetLocalizedPriceFromPaymentSource(const std::string& displayPrice)
{
    if (!LocalizedPrice)
        return;
    LocalizedPrice->DisplayPrice = displayPrice;
    IsPriceFromPaymentSource = true;
}

void Item::SetOriginalLocalizedPriceFromPaymentSource(std::shared_ptr<economy::Price> price)
{
    OriginalLocalizedPrice = std::move(price);
    IsOriginalPriceFromPaymentSource = true;
}

void Item::SetOriginalLocalizedPriceFromPaymentSource(const std::string& displayPrice)
{
    if (!OriginalLocalizedPrice)
        return;
    OriginalLocalizedPrice->DisplayPrice = displayPrice;
    IsOriginalPriceFromPaymentSource = true;
}

JsonMap Item::ToDictionary() const
{
    JsonList tags = newJsonList();
    for (const std::string& tag : Tags)
        tags->push_back(tag);
    JsonMap map = newJsonMap({{"class", "item"}, {"stereotype", platform::enumName(Stereotype)}, {"sku", Sku},
        {"originalSku", DictionaryUtils::ValueOf(OriginalSku)}, {"price", priceValue(Price)},
        {"localizedPrice", priceValue(LocalizedPrice)}, {"originalPrice", priceValue(OriginalPrice)},
        {"originalLocalizedPrice", priceValue(OriginalLocalizedPrice)}, {"code", Code},
        {"name", DictionaryUtils::ValueOf(Name)}, {"description", DictionaryUtils::ValueOf(Description)},
        {"original", IsOriginal}, {"realPurchaseRequired", RealPurchaseRequired},
        {"realPurchaseAvailable", RealPurchaseAvailable}, {"virtualPurchaseRequired", VirtualPurchaseRequired},
        {"virtualPurchaseAvailable", VirtualPurchaseAvailable},
        {"categoryCode", DictionaryUtils::ValueOf(CategoryCode)},
        {"campaignCode", DictionaryUtils::ValueOf(CampaignCode)},
        {"variantCode", DictionaryUtils::ValueOf(VariantCode)}, {"variantName", DictionaryUtils::ValueOf(VariantName)},
        {"variantDescription", DictionaryUtils::ValueOf(VariantDescription)}, {"xData", mapValue(XData)},
        {"tags", tags}, {"adjustments", adjustmentMaps(Adjustments)},
        {"originalAdjustments", adjustmentMaps(OriginalAdjustments)}});
    if (VirtualPrices)
        map->set("virtualPrices", priceMaps(*VirtualPrices));
    if (OriginalVirtualPrices)
        map->set("originalVirtualPrices", priceMaps(*OriginalVirtualPrices));
    map->set("free", IsFree);
    map->set("deleted", IsDeleted);
    map->set("updatedAt", DictionaryUtils::ValueOf(DateUtils::DateToISO8601(UpdatedAt)));
    map->set("priority", Priority);
    map->set("priceFromPaymentSource", IsPriceFromPaymentSource);
    map->set("originalPriceFromPaymentSource", IsOriginalPriceFromPaymentSource);
    return map;
}

std::shared_ptr<Item> Item::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    const Text stereotypeName = DictionaryUtils::GetString(map, "stereotype");
    const std::optional<economy::Stereotype> stereotype =
        stereotypeName ? platform::enumFromName<economy::Stereotype>(*stereotypeName) : std::nullopt;
    if (!stereotype)
        throw std::invalid_argument("Unknown item stereotype: " + stereotypeName.value_or("null"));

    auto item = std::make_shared<Item>();
    item->Stereotype = *stereotype;
    item->Sku = DictionaryUtils::GetString(map, "sku").value_or("");
    item->OriginalSku = DictionaryUtils::GetString(map, "originalSku");
    item->Price = Price::FromDictionary(DictionaryUtils::GetDictionary(map, "price"));
    item->LocalizedPrice = Price::FromDictionary(DictionaryUtils::GetDictionary(map, "localizedPrice"));
    item->OriginalPrice = Price::FromDictionary(DictionaryUtils::GetDictionary(map, "originalPrice"));
    item->OriginalLocalizedPrice = Price::FromDictionary(DictionaryUtils::GetDictionary(map, "originalLocalizedPrice"));
    item->Code = DictionaryUtils::GetString(map, "code").value_or("");
    item->Name = DictionaryUtils::GetString(map, "name");
    item->Description = DictionaryUtils::GetString(map, "description");
    item->IsOriginal = DictionaryUtils::GetBool(map, "original");
    item->RealPurchaseRequired = DictionaryUtils::GetBool(map, "realPurchaseRequired");
    item->RealPurchaseAvailable = DictionaryUtils::GetBool(map, "realPurchaseAvailable");
    item->VirtualPurchaseRequired = DictionaryUtils::GetBool(map, "virtualPurchaseRequired");
    item->VirtualPurchaseAvailable = DictionaryUtils::GetBool(map, "virtualPurchaseAvailable");
    item->CategoryCode = DictionaryUtils::GetString(map, "categoryCode");
    item->CampaignCode = DictionaryUtils::GetString(map, "campaignCode");
    item->VariantCode = DictionaryUtils::GetString(map, "variantCode");
    item->VariantName = DictionaryUtils::GetString(map, "variantName");
    item->VariantDescription = DictionaryUtils::GetString(map, "variantDescription");
    item->XData = DictionaryUtils::GetDictionary(map, "xData");
    if (const JsonList tags = DictionaryUtils::GetList(map, "tags")) {
        for (const Value& tag : *tags) {
            if (tag.is<std::string>())
                item->Tags.push_back(tag.as<std::string>());
        }
    }
    item->Adjustments = readAdjustments(map, "adjustments");
    item->OriginalAdjustments = readAdjustments(map, "originalAdjustments");
    item->VirtualPrices = readPrices(map, "virtualPrices");
    item->OriginalVirtualPrices = readPrices(map, "originalVirtualPrices");
    item->IsFree = DictionaryUtils::GetBool(map, "free");
    item->IsDeleted = DictionaryUtils::GetBool(map, "deleted");
    item->UpdatedAt = DateUtils::DateFromISO8601(DictionaryUtils::GetString(map, "updatedAt"));
    item->Priority = DictionaryUtils::GetInt(map, "priority");
    item->IsPriceFromPaymentSource = DictionaryUtils::GetBool(map, "priceFromPaymentSource");
    item->IsOriginalPriceFromPaymentSource = DictionaryUtils::GetBool(map, "originalPriceFromPaymentSource");
    return item;
}

} // namespace economy
