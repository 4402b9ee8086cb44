#pragma once

#include "economy/model/Category.h"
#include "platform/base/OrderedMap.h"

#include <memory>
#include <set>
#include <string>

namespace economy {

class Experiment;

using CategoryList = platform::List<std::shared_ptr<Category>>;
using CampaignList = platform::List<std::shared_ptr<Campaign>>;
using ExperimentList = platform::List<std::shared_ptr<Experiment>>;

/// What the game offers: the service's original items, the overrides that replace, add or remove them by code, and
/// the categories, campaigns and experiments they belong to. Items and groups are shared with other catalogs.
class Catalog : public std::enable_shared_from_this<Catalog> {
public:
    static constexpr const char* INCENTIVE_CATEGORY = "com.qorvex.economy.incentives";
    static constexpr const char* INCENTIVE_UPGRADE_ITEM_PREFIX = "com.qorvex.economy.incentives";
    static constexpr const char* REWARD_AD_ITEM_PREFIX = "com.qorvex.economy.incentives.ad";

    Catalog() = default;
    /// Sorts the items into originals and overrides.
    Catalog(const CategoryList& categories, const CampaignList& campaigns, const ItemList& items,
        const ExperimentList& experiments);
    Catalog(const CategoryList& categories, const CampaignList& campaigns, const ItemList& originalItems,
        const ItemList& overrideItems, const ExperimentList& experiments);

    /// The originals that are not deleted, with the overrides applied.
    ItemList Items() const;
    /// The originals, then the overrides, as they are.
    ItemList AllItems() const;
    CampaignList Campaigns() const { return campaigns.values(); }
    CategoryList Categories() const { return categories.values(); }
    ExperimentList Experiments() const { return experiments.values(); }
    /// The live lists.
    ItemList& OriginalItems() { return originalItems; }
    ItemList& OverrideItems() { return overrideItems; }

    std::shared_ptr<Category> CategoryByCode(const std::string& code) const;
    std::shared_ptr<Campaign> CampaignByCode(const std::string& code) const;
    std::shared_ptr<Experiment> ExperimentByName(const std::string& name) const;
    std::shared_ptr<Item> ItemByCode(const std::string& code) const;
    std::shared_ptr<Item> ItemBySku(const std::string& sku) const;
    /// An absent variant code finds only an item without one.
    std::shared_ptr<Item> ItemBySkuAndVariantCode(const std::string& sku, const Text& variantCode) const;

    bool HasData() const { return !categories.empty() && !originalItems.empty(); }
    /// Every SKU and original SKU of every item, deleted and overridden ones too.
    std::set<std::string> GetAllItemSkus() const;

    ItemList UpgradeIncentiveItems() const;
    ItemList RewardAdItems() const;
    ItemList QadeRewardAdItemsForSlot(const std::string& slot) const;
    ItemList TrialPayAdItems() const;

    std::shared_ptr<Catalog> Clone() const;
    void Clear();
    /// This catalog with a newer one merged in: the newer one's groups and overrides, and the originals of both, the
    /// newer replacing or deleting by code. Null gives this catalog itself.
    std::shared_ptr<Catalog> Combine(const std::shared_ptr<Catalog>& catalog);

    JsonMap ToDictionary() const;
    static std::shared_ptr<Catalog> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }

private:
    void addGroups(const CategoryList& categories, const CampaignList& campaigns, const ExperimentList& experiments);
    void attach(const std::shared_ptr<Item>& item);
    ItemList incentiveItems(const std::string& prefix) const;

    ItemList originalItems;
    ItemList overrideItems;
    platform::OrderedMap<std::string, std::shared_ptr<Campaign>> campaigns;
    platform::OrderedMap<std::string, std::shared_ptr<Category>> categories;
    platform::OrderedMap<std::string, std::shared_ptr<Experiment>> experiments;
};

} // namespace economy
