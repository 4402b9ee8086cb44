/*
 * Holds the items on offer together with the categories, campaigns and experiments around them.
 * Items are kept in two lists, originals and overrides, and most lookups go through Items, which
 * merges the two on every call. The constructors file the groups first and then link each item to
 * its category and campaign by code. Clone, Combine and FromDictionary all end in a constructor,
 * so the links are made anew for every catalog. Incentive and reward ad items are found through
 * one category and a code prefix.
 */
#include "economy/model/Catalog.h"

#include "economy/model/Experiment.h"
#include "economy/model/Item.h"
#include "economy/model/ItemsByCode.h"
#include "platform/base/Strings.h"

namespace economy {

using namespace platform;

namespace {

/// The extra data's text under the key, lower-cased, or none when it holds no text.
Text lowerText(const JsonMap& xData, const std::string& key)
{
    // A missing map, a missing key and a value of another type all give none, which compares
    // unequal to any text, so callers can test the result directly.
    const Value* value = xData ? xData->find(key) : nullptr;
    if (!value || !value->is<std::string>())
        return std::nullopt;
    return toLower(value->as<std::string>());
}

template <typename T>
JsonList dictionaries(const List<std::shared_ptr<T>>& records)
{
    JsonList list = newJsonList();
    for (const std::shared_ptr<T>& record : records)
        list->push_back(record->ToDictionary());
    return list;
}

// Reads back what dictionaries wrote. When no list is found under the key, the result is empty and
// not an error.
template <typename T>
List<std::shared_ptr<T>> records(const JsonMap& map, const std::string& key)
{
    List<std::shared_ptr<T>> result;
    if (const JsonList list = DictionaryUtils::GetList(map, key)) {
        for (const Value& element : *list) {
            // The stored form holds only objects; anything else is not a record.
            if (element.is<JsonMap>() && element.as<JsonMap>())
                result.push_back(T::FromDictionary(element.as<JsonMap>()));
        }
    }
    return result;
}

} // namespace

Catalog::Catalog(const CategoryList& categories, const CampaignList& campaigns, const ItemList& items,
    const ExperimentList& experiments)
{
    // The groups have to be filed before the first attach, which looks them up by code.
    addGroups(categories, campaigns, experiments);
    for (const std::shared_ptr<Item>& item : items)
        attach(item);
    // Sorts the mixed list by each item's own IsOriginal mark; the other constructor gets the two
    // lists already apart and does not look at the mark.
    for (const std::shared_ptr<Item>& item : items)
        (item->IsOriginal ? originalItems : overrideItems).push_back(item);
}

Catalog::Catalog(const CategoryList& categories, const CampaignList& campaigns, const ItemList& originalItems,
    const ItemList& overrideItems, const ExperimentList& experiments)
    : originalItems(originalItems)
    , overrideItems(overrideItems)
{
    // Groups come first here too, and originals are attached before overrides.
    addGroups(categories, campaigns, experiments);
    for (const std::shared_ptr<Item>& item : originalItems)
        attach(item);
    for (const std::shared_ptr<Item>& item : overrideItems)
        attach(item);
}

// Categories and campaigns are filed by code, experiments by name. Groups that have none share one
// key.
void Catalog::addGroups(
    const CategoryList& categoryList, const CampaignList& campaignList, const ExperimentList& experimentList)
{
    for (const std::shared_ptr<Category>& category : categoryList)
        categories.set(category->Code().value_or(""), category);
    for (const std::shared_ptr<Campaign>& campaign : campaignList)
        campaigns.set(campaign->Code().value_or(""), campaign);
    for (const std::shared_ptr<Experiment>& experiment : experimentList)
        experiments.set(experiment->Name().value_or(""), experiment);
}

// Makes the link in both directions, so the group lists the item and the item knows its group. An
// item whose code matches no group stays in the catalog without that link. Deleted items are
// attached like the others.
void Catalog::attach(const std::shared_ptr<Item>& item)
{
    if (item->CategoryCode) {
        if (const std::shared_ptr<Category> category = categories.valueOr(*item->CategoryCode)) {
            category->AddItem(item);
            item->Category = category;
        }
    }
    if (item->CampaignCode) {
        if (const std::shared_ptr<Campaign> campaign = campaigns.valueOr(*item->CampaignCode)) {
            campaign->AddItem(item);
            item->Campaign = campaign;
        }
    }
}

// The list as it is in force: originals that are not deleted, with the overrides applied on top.
// It is built anew on each call, so code that looks up many items does better to call it once and
// keep the result.
ItemList Catalog::Items() const
{
    ItemsByCode items;
    for (const std::shared_ptr<Item>& item : originalItems) {
        if (!item->IsDeleted)
            items.put(item);
    }
    items.apply(overrideItems);
    return items.values();
}

// Unlike Items, this merges nothing: deleted items stay in, and an original and its override both
// appear.
ItemList Catalog::AllItems() const
{
    ItemList items = originalItems;
    items.insert(items.end(), overrideItems.begin(), overrideItems.end());
    return items;
}

std::shared_ptr<Category> Catalog::CategoryByCode(const std::string& code) const
{
    return categories.valueOr(code);
}

std::shared_ptr<Campaign> Catalog::CampaignByCode(const std::string& code) const
{
    return campaigns.valueOr(code);
}

std::shared_ptr<Experiment> Catalog::ExperimentByName(const std::string& name) const
{
    return experiments.valueOr(name);
}

// Searches the merged list, so overrides are taken into account. Null means that no item in force
// has the code.
std::shared_ptr<Item> Catalog::ItemByCode(const std::string& code) const
{
    for (const std::shared_ptr<Item>& item : Items()) {
        if (item->Code == code)
            return item;
    }
    return nullptr;
}

std::shared_ptr<Item> Catalog::ItemBySku(const std::string& sku) const
{
    for (const std::shared_ptr<Item>& item : Items()) {
        if (item->Sku == sku)
            return item;
    }
    return nullptr;
}

// A variant code of none matches only items that have none themselves; it does not stand for any
// variant.
std::shared_ptr<Item> Catalog::ItemBySkuAndVariantCode(const std::string& sku, const Text& variantCode) const
{
    for (const std::shared_ptr<Item>& item : Items()) {
        if (item->Sku == sku && item->VariantCode == variantCode)
            return item;
    }
    return nullptr;
}

// Draws on AllItems, so the SKUs of deleted and overridden items are included, along with the
// original SKU of an item that has one. The set drops duplicates.
std::set<std::string> Catalog::GetAllItemSkus() const
{
    std::set<std::string> skus;
    for (const std::shared_ptr<Item>& item : AllItems()) {
        skus.insert(item->Sku);
        if (item->OriginalSku)
            skus.insert(*item->OriginalSku);
    }
    return skus;
}

ItemList Catalog::incentiveItems(const std::string& prefix) const
{
    ItemList found;
    // A catalog without the incentive category has no incentives, so the result is empty.
    const std::shared_ptr<Category> category = CategoryByCode(INCENTIVE_CATEGORY);
    if (!category)
        return found;
    for (const std::shared_ptr<Item>& item : category->Items()) {
        if (item->Code.starts_with(prefix))
            found.push_back(item);
    }
    return found;
}

ItemList Catalog::UpgradeIncentiveItems() const
{
    return incentiveItems(INCENTIVE_UPGRADE_ITEM_PREFIX);
}

ItemList Catalog::RewardAdItems() const
{
    return incentiveItems(REWARD_AD_ITEM_PREFIX);
}

ItemList Catalog::QadeRewardAdItemsForSlot(const std::string& slot) const
{
    ItemList found;
    for (const std::shared_ptr<Item>& item : RewardAdItems()) {
        const Text provider = lowerText(item->XData, "ad_provider");
        const Text adSlot = lowerText(item->XData, "ad_slot");
        // Both sides are lower-cased, so a slot stored as "Lobby" is found for "LOBBY". The test
        // that adSlot holds a value must come before it is dereferenced.
        if (provider == "qade" && adSlot && *adSlot == toLower(slot))
            found.push_back(item);
    }
    return found;
}

ItemList Catalog::TrialPayAdItems() const
{
    ItemList found;
    for (const std::shared_ptr<Item>& item : RewardAdItems()) {
        if (lowerText(item->XData, "ad_provider") == "trial_pay")
            found.push_back(item);
    }
    return found;
}

// The new catalog shares the item and group objects with this one, so a change to an item made
// through either shows in both. The constructor also attaches the items to those shared groups
// again.
std::shared_ptr<Catalog> Catalog::Clone() const
{
    return std::make_shared<Catalog>(Categories(), Campaigns(), originalItems, overrideItems, Experiments());
}

// Empties only this catalog's collections; the links that attach made between items and groups are
// not undone.
void Catalog::Clear()
{
    originalItems.clear();
    overrideItems.clear();
    campaigns.clear();
    categories.clear();
    experiments.clear();
}

// Lays a newer catalog over this one and returns the result as a new catalog. Only the originals
// of the two are merged: groups, experiments and overrides come from the newer one alone, and this
// catalog's own are not carried over. Given null, it returns this same object and not a copy,
// which needs a shared pointer to own it.
std::shared_ptr<Catalog> Catalog::Combine(const std::shared_ptr<Catalog>& catalog)
{
    if (!catalog)
        return shared_from_this();
    ItemsByCode originals;
    for (const std::shared_ptr<Item>& item : originalItems) {
        if (!item->IsDeleted)
            originals.put(item);
    }
    originals.apply(catalog->originalItems);
    // The constructor attaches the merged originals to the newer catalog's groups, so items taken
    // from this catalog are linked to the newer category or campaign of the same code.
    return std::make_shared<Catalog>(catalog->Categories(), catalog->Campaigns(), originals.values(),
        catalog->overrideItems, catalog->Experiments());
}

JsonMap Catalog::ToDictionary() const
{
    // The keys have to match those in FromDictionary, except "class", which is not read there.
    return newJsonMap({{"class", "catalog"}, {"categories", dictionaries(Categories())},
        {"campaigns", dictionaries(Campaigns())}, {"experiments", dictionaries(Experiments())},
        {"originalItems", dictionaries(originalItems)}, {"overrideItems", dictionaries(overrideItems)}});
}

std::shared_ptr<Catalog> Catalog::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    // Links between items and groups are not read from the map; the constructor restores them from
    // the codes that the items carry.
    return std::make_shared<Catalog>(records<Category>(map, "categories"), records<Campaign>(map, "campaigns"),
        records<Item>(map, "originalItems"), records<Item>(map, "overrideItems"),
        records<Experiment>(map, "experiments"));
}

} // namespace economy
