/*
 * Builds the catalog, the currencies and the goods from the service's reply. Lists of objects go
 * through one helper, which makes a record of each object and skips the rest with a warning. Items
 * need the currency codes passed in, because virtual prices and currency adjustments name their
 * currency only by position, so the codes must follow the order that the reply uses. A missing
 * list gives an empty result, except for virtual prices, where its absence stays visible to the
 * caller.
 */
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Catalog.h"
#include "economy/model/Currency.h"
#include "economy/model/Experiment.h"
#include "economy/model/Item.h"
#include "economy/parser/JsonFields.h"
#include "economy/parser/Parser.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace economy {

using platform::DateTime;
using platform::Value;

namespace {

/// Calls `read` for each object of the list, and skips anything else with a warning that names its kind.
template <typename Record, typename Read>
platform::List<std::shared_ptr<Record>> eachObject(const JsonList& elements, const char* warning, Read read)
{
    // Skipped elements leave no gap: an object, a number and another object give two records, so
    // positions in the result need not match those in the reply.
    platform::List<std::shared_ptr<Record>> records;
    if (!elements)
        return records;
    records.reserve(elements->size());
    for (const Value& element : *elements) {
        // The second test turns away a value of the object kind that holds a null pointer, so
        // `read` can use its argument without a check of its own.
        if (element.is<JsonMap>() && element.as<JsonMap>())
            records.push_back(read(element.as<JsonMap>()));
        else
            EconomyLog::w(Parser::LOG_TAG, warning + Parser::KindOf(element));
    }
    return records;
}

/// A date that the service may leave out: only a non-empty text counts.
DateTime optionalDate(const JsonMap& data, const std::string& key, DateTime fallback)
{
    return DictionaryUtils::OptDateTime(data, key, fallback);
}

/// Deleted exactly when the text names a time; an unreadable one names the present moment.
bool deletedAt(const JsonMap& data)
{
    // The fallback and the value compared against must stay the same: a missing or empty text
    // yields DateTime(), which then compares equal and means not deleted.
    return optionalDate(data, JsonFields::DELETED_AT, DateTime()) != DateTime();
}

// Serves both the entries of an experiment's variant list and its active variant. The callers pass
// only objects they have found to be non-null.
std::shared_ptr<ExperimentVariant> parseVariant(const JsonMap& variant)
{
    return std::make_shared<ExperimentVariant>(DictionaryUtils::GetString(variant, JsonFields::EXPERIMENT_VARIANT_NAME),
        DictionaryUtils::GetInt(variant, JsonFields::EXPERIMENT_VARIANT_NUMBER),
        DictionaryUtils::GetDictionary(variant, JsonFields::EXPERIMENT_VARIANT_XDATA));
}

} // namespace

// The original and the override items are read the same way and differ only in the flag passed to
// ParseItems. Both lists have one type, so the compiler would not notice if they were swapped in
// the Catalog constructor, which takes the originals first although they are parsed last.
std::shared_ptr<Catalog> Parser::ParseCatalog(const JsonMap& data, const Codes& virtualCurrencyCodes)
{
    const CategoryList categories = ParseCategories(DictionaryUtils::GetList(data, JsonFields::CATEGORIES));
    const CampaignList campaigns = ParseCampaigns(DictionaryUtils::GetList(data, JsonFields::CAMPAIGNS));
    const ExperimentList experiments = ParseExperiments(DictionaryUtils::GetList(data, JsonFields::EXPERIMENTS));
    const JsonList originalItemsData = DictionaryUtils::GetList(data, JsonFields::ORIGINAL_ITEMS);
    const ItemList overrideItems =
        ParseItems(DictionaryUtils::GetList(data, JsonFields::OVERRIDE_ITEMS), false, virtualCurrencyCodes);
    const ItemList originalItems = ParseItems(originalItemsData, true, virtualCurrencyCodes);
    return std::make_shared<Catalog>(categories, campaigns, originalItems, overrideItems, experiments);
}

CategoryList Parser::ParseCategories(const JsonList& categoriesData)
{
    return eachObject<Category>(
        categoriesData, "Could not parse Categories.  Invalid type: ", [](const JsonMap& category) {
            return std::make_shared<Category>(DictionaryUtils::GetString(category, JsonFields::CATEGORY_CODE),
                DictionaryUtils::GetDictionary(category, JsonFields::XDATA),
                DictionaryUtils::GetString(category, JsonFields::NAME),
                DictionaryUtils::GetString(category, JsonFields::DESC));
        });
}

// Missing dates leave the campaign's period open at that end: no release date gives DateTime(),
// the default value, and no expiry date gives the largest date. A campaign with neither therefore
// spans the whole range.
CampaignList Parser::ParseCampaigns(const JsonList& campaignsData)
{
    return eachObject<Campaign>(
        campaignsData, "Could not parse Campaigns.  Invalid type: ", [](const JsonMap& campaign) {
            return std::make_shared<Campaign>(DictionaryUtils::GetString(campaign, JsonFields::CAMPAIGN_CODE),
                DictionaryUtils::GetDictionary(campaign, JsonFields::XDATA),
                DictionaryUtils::GetString(campaign, JsonFields::NAME),
                DictionaryUtils::GetString(campaign, JsonFields::DESC),
                optionalDate(campaign, JsonFields::RELEASES_AT, DateTime()),
                optionalDate(campaign, JsonFields::EXPIRES_AT, DateTime::maxValue()));
        });
}

// The variant count and the active variant's number are taken from the reply as they stand and are
// not compared with the variants actually read.
ExperimentList Parser::ParseExperiments(const JsonList& experimentsData)
{
    return eachObject<Experiment>(
        experimentsData, "Could not parse Experiments.  Invalid type: ", [](const JsonMap& experiment) {
            platform::List<std::shared_ptr<ExperimentVariant>> variants;
            if (const JsonList variantsData = DictionaryUtils::GetList(experiment, JsonFields::EXPERIMENT_VARIANTS)) {
                for (const Value& variant : *variantsData) {
                    // Unlike the outer list, an entry here that is not an object is dropped
                    // without a warning.
                    if (variant.is<JsonMap>() && variant.as<JsonMap>())
                        variants.push_back(parseVariant(variant.as<JsonMap>()));
                }
            }
            // The active variant comes as an object of its own, not as a reference into the list.
            // It becomes a separate record even if the list holds the same variant, so compare the
            // two by content and not by pointer. Without it the experiment gets a null active
            // variant.
            const JsonMap active = DictionaryUtils::GetDictionary(experiment, JsonFields::EXPERIMENT_ACTIVE_VARIANT);
            return std::make_shared<Experiment>(DictionaryUtils::GetString(experiment, JsonFields::NAME),
                DictionaryUtils::GetInt(experiment, JsonFields::EXPERIMENT_VARIANTS_COUNT),
                DictionaryUtils::GetInt(experiment, JsonFields::EXPERIMENT_ACTIVE_VARIANT_NUMBER),
                DictionaryUtils::GetDictionary(experiment, JsonFields::EXPERIMENT_XDATA), std::move(variants),
                active ? parseVariant(active) : nullptr);
        });
}

ItemList Parser::ParseItems(const JsonList& itemsData, bool original, const Codes& currencyCodes)
{
    // The lambda captures the flag and the codes by reference. That holds because eachObject calls
    // it before returning; it must not be kept for later use.
    return eachObject<Item>(itemsData, "Could not parse Items.  Invalid type: ", [&](const JsonMap& data) {
        // The fields are read in the reply's documented order, so that the warnings come in that order too.
        const Text sku = DictionaryUtils::GetString(data, JsonFields::SKU);
        const Text originalSku = DictionaryUtils::GetString(data, JsonFields::ORIGINAL_SKU);
        const economy::Stereotype stereotype = GetStereotype(DictionaryUtils::GetString(data, JsonFields::STEREOTYPE));
        const Text code = DictionaryUtils::GetString(data, JsonFields::ITEM_CODE);
        const Text name = DictionaryUtils::GetString(data, JsonFields::NAME);
        const Text description = DictionaryUtils::GetString(data, JsonFields::DESC);
        const Text categoryCode = DictionaryUtils::GetString(data, JsonFields::CATEGORY_CODE);
        // The fallback is nullopt, so an item outside a campaign keeps an absent code and not an
        // empty one.
        const Text campaignCode = DictionaryUtils::OptString(data, JsonFields::CAMPAIGN_CODE, std::nullopt);
        const Text variantCode = DictionaryUtils::GetString(data, JsonFields::VARIANT_CODE);
        const Text variantName = DictionaryUtils::GetString(data, JsonFields::VARIANT_NAME);
        const Text variantDescription = DictionaryUtils::GetString(data, JsonFields::VARIANT_DESCRIPTION);
        const DateTime updatedAt = DictionaryUtils::GetDateTime(data, JsonFields::UPDATED_AT);
        // The two availability flags read here must come before the prices: they decide whether a
        // missing price is worth a warning. The flags do not stop a price from being read, so an
        // item marked unavailable still carries any price that the reply gives.
        const bool realRequired = DictionaryUtils::GetBool(data, JsonFields::REAL_PURCHASE_REQUIRED);
        const bool realAvailable = DictionaryUtils::GetBool(data, JsonFields::REAL_PURCHASE_AVAILABLE);
        const bool virtualRequired = DictionaryUtils::GetBool(data, JsonFields::VIRTUAL_PURCHASE_REQUIRED);
        const bool virtualAvailable = DictionaryUtils::GetBool(data, JsonFields::VIRTUAL_PURCHASE_AVAILABLE);
        const bool free = DictionaryUtils::GetBool(data, JsonFields::FREE);
        const int32_t priority = DictionaryUtils::OptInt(data, JsonFields::PRIORITY, 0);
        const bool deleted = deletedAt(data);
        auto price = ParseIAPPrice(data, JsonFields::PRICE_CURRENCY, JsonFields::PRICE_AMOUNT, realAvailable);
        auto originalPrice =
            ParseIAPPrice(data, JsonFields::ORIGINAL_PRICE_CURRENCY, JsonFields::ORIGINAL_PRICE_AMOUNT, realAvailable);
        auto localizedPrice = ParseIAPPrice(
            data, JsonFields::LOCALIZED_PRICE_CURRENCY, JsonFields::LOCALIZED_PRICE_AMOUNT, realAvailable);
        auto originalLocalizedPrice = ParseIAPPrice(data, JsonFields::ORIGINAL_LOCALIZED_PRICE_CURRENCY,
            JsonFields::ORIGINAL_LOCALIZED_PRICE_AMOUNT, realAvailable);
        auto virtualPrices = ParseVirtualPrices(data, JsonFields::VIRTUAL_PRICES, currencyCodes, virtualAvailable);
        auto originalVirtualPrices =
            ParseVirtualPrices(data, JsonFields::ORIGINAL_VIRTUAL_PRICES, currencyCodes, virtualAvailable);
        // The current and the original adjustments lie side by side in the same item object under
        // different keys. Each set is parsed in full, with the same currency codes, and is empty
        // when its keys are missing.
        Adjustments adjustments = ParseAdjustments(data, currencyCodes);
        Adjustments originalAdjustments = ParseAdjustments(data, JsonFields::ORIGINAL_VIRTUAL_CURRENCY_ADJUSTMENTS,
            JsonFields::ORIGINAL_GOOD_ADJUSTMENTS, JsonFields::ORIGINAL_GOOD_ADJUSTMENT_EXPIRIES, currencyCodes);
        const StringList tags = DictionaryUtils::GetStringList(data, JsonFields::TAG_LIST);
        // A missing SKU or item code becomes an empty text, while the other texts are handed on as
        // they were read, absent or not. Missing tags become an empty list. Many neighbouring
        // arguments share a type, so a change to their order can compile and still mix up fields.
        return std::make_shared<Item>(std::move(adjustments), sku.value_or(""), originalSku, stereotype, price,
            originalPrice, localizedPrice, originalLocalizedPrice, code.value_or(""), name, description,
            std::move(virtualPrices), std::move(originalVirtualPrices), realRequired, realAvailable, virtualRequired,
            virtualAvailable, categoryCode, campaignCode, variantCode, variantName, variantDescription,
            tags ? *tags : platform::List<std::string>(), DictionaryUtils::GetDictionary(data, JsonFields::XDATA), free,
            updatedAt, priority, deleted, original, std::move(originalAdjustments));
    });
}

// Matches the text against the names of the enumerators without regard to case, so renaming an
// enumerator also changes which replies are understood. A missing or unknown text falls back to
// Purchasable with a warning, and the item is kept.
Stereotype Parser::GetStereotype(const Text& s)
{
    if (!s) {
        EconomyLog::w(LOG_TAG, "Failed to parse stereotype ");
        return Stereotype::Purchasable;
    }
    const std::string lower = platform::toLower(*s);
    for (const Stereotype stereotype : platform::enumValues<Stereotype>()) {
        if (platform::toLower(platform::enumName(stereotype)) == lower)
            return stereotype;
    }
    EconomyLog::w(LOG_TAG, "Failed to parse stereotype type " + *s);
    return Stereotype::Purchasable;
}

// The currency decides whether there is a price at all. A currency text without an amount gives a
// price of 0 in that currency, while an amount without a currency gives null.
std::shared_ptr<Price> Parser::ParseIAPPrice(
    const JsonMap& data, const std::string& currencyKey, const std::string& amountKey, bool expected)
{
    const Value* currency = data ? data->find(currencyKey) : nullptr;
    const sdk::Decimal amount = DictionaryUtils::OptDecimal(data, amountKey, sdk::Decimal(0));
    // A currency that is present but not a text counts as missing and gets the same warning.
    if (!currency || !currency->is<std::string>()) {
        if (expected)
            EconomyLog::w(LOG_TAG, "Could not parse IAP Price.  " + currencyKey + " not found.");
        return nullptr;
    }
    return std::make_shared<Price>(amount, currency->as<std::string>());
}

// With codes A and B and amounts 100, 0, 5 the result is 100 A and 0 B: a zero price is kept, and
// the third amount is dropped without a warning because it has no code. An empty list of amounts
// gives an empty price list, which is distinct from nullopt.
std::optional<PriceList> Parser::ParseVirtualPrices(
    const JsonMap& data, const std::string& key, const Codes& currencyCodes, bool expected)
{
    const LongList amounts = DictionaryUtils::GetLongList(data, key);
    if (!amounts) {
        if (expected)
            EconomyLog::w(LOG_TAG, "Could not parse Virtual Prices.  " + key + " not found.");
        return std::nullopt;
    }
    PriceList prices;
    // The shorter of the two lists sets the limit, so neither is read past its end.
    const std::size_t count = std::min(amounts->size(), currencyCodes.size());
    prices.reserve(count);
    // The cast gives Decimal's constructor the same integer type on each platform, whichever type
    // stands behind int64_t there.
    for (std::size_t i = 0; i < count; ++i)
        prices.push_back(
            std::make_shared<Price>(sdk::Decimal(static_cast<long long>((*amounts)[i])), currencyCodes[i]));
    return prices;
}

// Joins three parallel lists by position: entry i of each list describes currency i. A list that
// is missing altogether yields no currencies, whereas one that is merely short reduces their
// number.
CurrencyList Parser::ParseCurrencies(const JsonMap& data)
{
    const JsonMap config = DictionaryUtils::GetDictionary(data, JsonFields::VIRTUAL_CURRENCY_CONFIG);
    if (!config) {
        EconomyLog::w(LOG_TAG, "Could not parse Currencies. Missing virtualCurrencyConfig");
        return {};
    }
    const StringList codes = DictionaryUtils::GetStringList(config, JsonFields::IDENTIFIERS);
    const StringList singularNames = DictionaryUtils::GetStringList(config, JsonFields::SINGULAR_NAMES);
    const StringList pluralNames = DictionaryUtils::GetStringList(config, JsonFields::PLURAL_NAMES);
    const int32_t number = DictionaryUtils::GetInt(config, JsonFields::NUMBER_OF_VIRTUAL_CURRENCIES);
    if (!codes || !singularNames || !pluralNames) {
        EconomyLog::w(LOG_TAG, "Could not parse Currencies. Missing identifiers, singularNames or pluralNames");
        return {};
    }
    // This test has to precede the conversion to size_t below, where a negative count would turn
    // into a huge one.
    if (number < 1) {
        EconomyLog::w(LOG_TAG, "Could not parse Currencies. Number of virtual currencies is 0.");
        return {};
    }
    // A count beyond one of the lists builds only the currencies that every list names.
    const std::size_t named = std::min({codes->size(), singularNames->size(), pluralNames->size()});
    // A count of 3 with lists of 3, 2 and 3 names gives two currencies and a warning. A count of 1
    // with the same lists gives one currency, and the further names are ignored.
    std::size_t count = static_cast<std::size_t>(number);
    if (count > named) {
        EconomyLog::w(LOG_TAG,
            "Could not parse Currencies. Number of virtual currencies is " + std::to_string(number)
                + " but the lists name only " + std::to_string(named));
        count = named;
    }
    CurrencyList currencies;
    currencies.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        currencies.push_back(std::make_shared<Currency>((*codes)[i], (*singularNames)[i], (*pluralNames)[i]));
    return currencies;
}

// Disabled goods, a missing list and an empty list all return an empty result, so the caller
// cannot tell them apart from it. The configuration is asked first, and when goods are disabled
// the reply is not looked at.
GoodList Parser::ParseGoods(const JsonMap& data)
{
    if (EconomyConfiguration::GetInstance().DisableGoods()) {
        EconomyLog::w(LOG_TAG, "Goods parsing is disabled.");
        return {};
    }
    const JsonList goods = DictionaryUtils::GetList(data, JsonFields::GOODS);
    // eachObject would also accept a null list, but without a word; this test is here for the
    // warning.
    if (!goods) {
        EconomyLog::w(LOG_TAG, "Could not parse Goods.  Missing key " + JsonFields::GOODS);
        return {};
    }
    // A good that does not say otherwise is not durable, has the type "custom" and is not deleted.
    return eachObject<Good>(goods, "Could not parse Good.  Invalid type: ", [](const JsonMap& good) {
        return std::make_shared<Good>(DictionaryUtils::GetString(good, JsonFields::GOOD_CODE),
            DictionaryUtils::GetString(good, JsonFields::NAME), DictionaryUtils::GetDictionary(good, JsonFields::XDATA),
            DictionaryUtils::OptBool(good, JsonFields::DURABLE, false),
            DictionaryUtils::OptString(good, JsonFields::GOOD_TYPE, std::string("custom")), deletedAt(good));
    });
}

// Without a reply the result is DateTime(), the same default that the goods timestamp falls back
// to.
DateTime Parser::ParseLastCatalogTimestamp(const JsonMap& data)
{
    return data ? DictionaryUtils::GetDateTime(data, JsonFields::LAST_ITEMS_TIMESTAMP) : DateTime();
}

DateTime Parser::ParseLastGoodsTimestamp(const JsonMap& data)
{
    return optionalDate(data, JsonFields::LAST_GOODS_TIMESTAMP, DateTime());
}

// An absent flag means false, so an update is forced only when the reply asks for it; the goods
// flag follows the same rule.
bool Parser::ParseCatalogForceUpdateFlag(const JsonMap& data)
{
    return DictionaryUtils::OptBool(data, JsonFields::FORCE_UPDATE_CATALOG, false);
}

bool Parser::ParseGoodsForceUpdateFlag(const JsonMap& data)
{
    return DictionaryUtils::OptBool(data, JsonFields::FORCE_UPDATE_GOODS, false);
}

} // namespace economy
