/*
 * Checks how a catalog merges original items with overrides, finds them by code or sku, groups
 * them by category and campaign, and survives being stored. The helpers build small items and
 * categories, and codes() turns a list into short text, so an expectation shows order and origin
 * together: B' is the override of B. The catalog fills in the links between items and their groups
 * itself, both when built from lists and when read back.
 */
#include "economy/model/Catalog.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Experiment.h"
#include "economy/model/Item.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using platform::DateTime;
using testing::ElementsAre;
using testing::IsEmpty;

// Without a sku the item gets one from its code, so item("A") has sku.A. The category is only a
// code here; the catalog turns it into a link.
std::shared_ptr<Item> item(const std::string& code, bool original = true, bool deleted = false,
    const std::string& category = "coins", const std::string& sku = {})
{
    auto made = std::make_shared<Item>();
    made->Code = code;
    made->Sku = sku.empty() ? "sku." + code : sku;
    made->IsOriginal = original;
    made->IsDeleted = deleted;
    made->CategoryCode = category;
    return made;
}

std::shared_ptr<Category> category(const std::string& code)
{
    return std::make_shared<Category>(code, nullptr, code + " name", code + " text");
}

/// The codes of the items, with a mark after each one that is an override.
std::vector<std::string> codes(const ItemList& items)
{
    std::vector<std::string> result;
    for (const std::shared_ptr<Item>& each : items)
        result.push_back(each->Code + (each->IsOriginal ? "" : "'"));
    return result;
}

class CatalogTest : public EconomyTest {};

TEST_F(CatalogTest, OverridesReplaceInPlaceRemoveAndAppend)
{
    const Catalog catalog({category("coins")}, {}, {item("A"), item("B"), item("C", true, true), item("D")},
        {item("B", false), item("D", false, true), item("E", false)}, {});
    // A has no override and stays. B' takes the place of B, C is a deleted original, D is removed
    // by its deleting override, and E' matches no original and goes to the end.
    EXPECT_THAT(codes(catalog.Items()), ElementsAre("A", "B'", "E'"));
    // The unmerged view: all originals, then all overrides, deleted ones included.
    EXPECT_THAT(codes(catalog.AllItems()), ElementsAre("A", "B", "C", "D", "B'", "D'", "E'"));
    // A group shows its deleted originals; only a deleting override takes them out.
    EXPECT_THAT(codes(catalog.CategoryByCode("coins")->Items()), ElementsAre("A", "B'", "C", "E'"));
    EXPECT_EQ(catalog.ItemByCode("B")->IsOriginal, false);
    // Lookup by code follows the merged list, so C isn't found although its category still lists
    // it.
    EXPECT_EQ(catalog.ItemByCode("C"), nullptr);
    // An item holds its category weakly, so the link has to be locked and lasts only as long as
    // the category does.
    EXPECT_EQ(catalog.ItemByCode("A")->Category.lock(), catalog.CategoryByCode("coins"));
}

// This form takes one item list and splits it by IsOriginal. S is passed first but is an override
// without an original, so it ends up behind R and V.
TEST_F(CatalogTest, TheFourListFormSortsItemsAndLookupsTakeTheFirstMatch)
{
    auto withVariant = item("V", true, false, "coins", "shared");
    withVariant->VariantCode = "gold";
    const Catalog catalog({category("coins")}, {},
        {item("S", false, false, "coins", "shared"), item("R", true, false, "nowhere", "shared"), withVariant}, {});
    EXPECT_THAT(codes(catalog.Items()), ElementsAre("R", "V", "S'"));
    EXPECT_EQ(catalog.ItemBySku("shared")->Code, "R");
    // An absent variant matches only items without one. R and S both qualify, and R comes first.
    EXPECT_EQ(catalog.ItemBySkuAndVariantCode("shared", std::nullopt)->Code, "R");
    EXPECT_EQ(catalog.ItemBySkuAndVariantCode("shared", "gold")->Code, "V");
    // Variant codes are compared by case.
    EXPECT_EQ(catalog.ItemBySkuAndVariantCode("shared", "GOLD"), nullptr);
    // An unknown category files the item nowhere.
    EXPECT_TRUE(catalog.ItemByCode("R")->Category.expired());
    EXPECT_THAT(codes(catalog.CategoryByCode("coins")->Items()), ElementsAre("V", "S'"));
}

// Originals are merged by code: A is unmentioned and stays, B is replaced, C is dropped because
// the newer one is deleted, and D is added. Overrides and categories come from the newer catalog
// alone, so X and "old" are gone.
TEST_F(CatalogTest, CombineKeepsUnmentionedOriginalsAndTakesTheRestFromTheNewer)
{
    auto stored = std::make_shared<Catalog>(CategoryList{category("old")}, CampaignList{},
        ItemList{item("A"), item("B"), item("C")}, ItemList{item("X", false)}, ExperimentList{});
    auto newerB = item("B", true, false, "new");
    newerB->Sku = "sku.B2";
    const auto newer = std::make_shared<Catalog>(CategoryList{category("new")}, CampaignList{},
        ItemList{newerB, item("C", true, true), item("D")}, ItemList{item("Y", false)}, ExperimentList{});

    const std::shared_ptr<Catalog> combined = stored->Combine(newer);
    EXPECT_THAT(codes(combined->OriginalItems()), ElementsAre("A", "B", "D"));
    EXPECT_EQ(combined->ItemByCode("B")->Sku, "sku.B2");
    EXPECT_THAT(codes(combined->OverrideItems()), ElementsAre("Y'"));
    EXPECT_EQ(combined->CategoryByCode("old"), nullptr);
    EXPECT_NE(combined->CategoryByCode("new"), nullptr);
    // Combining builds a new catalog and leaves the stored one as it was. With nothing to combine,
    // the same instance comes back.
    EXPECT_THAT(codes(stored->OriginalItems()), ElementsAre("A", "B", "C"));
    EXPECT_EQ(stored->Combine(nullptr), stored);
}

TEST_F(CatalogTest, HasDataNeedsBothCategoriesAndOriginals)
{
    // Overrides alone don't count as data, even with a category present.
    EXPECT_FALSE(Catalog({category("coins")}, {}, {}, {item("A", false)}, {}).HasData());
    EXPECT_FALSE(Catalog({}, {}, {item("A")}, {}, {}).HasData());
    EXPECT_TRUE(Catalog({category("coins")}, {}, {item("A")}, {}, {}).HasData());
    Catalog cleared({category("coins")}, {}, {item("A")}, {}, {});
    cleared.Clear();
    EXPECT_FALSE(cleared.HasData());
}

// Deleted items count too, and a renamed item gives both its present and its original sku. B is
// there twice, as original and override, but its sku appears once.
TEST_F(CatalogTest, SkusCoverEveryItemOnce)
{
    auto renamed = item("A", true, true);
    renamed->OriginalSku = "sku.old";
    const Catalog catalog({category("coins")}, {}, {renamed, item("B")}, {item("B", false)}, {});
    EXPECT_EQ(catalog.GetAllItemSkus(), (std::set<std::string>{"sku.A", "sku.old", "sku.B"}));
}

TEST_F(CatalogTest, AdItemsComeFromTheIncentiveCategory)
{
    // XData is moved from a by-value parameter, so passing nullptr makes an item without ad data.
    auto adItem = [](const std::string& code, JsonMap xData) {
        auto made = item(code, true, false, Catalog::INCENTIVE_CATEGORY);
        made->XData = std::move(xData);
        return made;
    };
    const std::string upgrade = Catalog::INCENTIVE_UPGRADE_ITEM_PREFIX;
    const Catalog catalog({category(Catalog::INCENTIVE_CATEGORY)}, {},
        {adItem(upgrade + ".level", nullptr),
            adItem(upgrade + ".ad.one", newJsonMap({{"ad_provider", "QADE"}, {"ad_slot", "Lobby"}})),
            adItem(upgrade + ".ad.two", newJsonMap({{"ad_provider", "qade"}, {"ad_slot", 4}})),
            adItem(upgrade + ".ad.three", newJsonMap({{"ad_provider", "Trial_Pay"}})),
            adItem(upgrade + ".ad.four", nullptr), adItem("other", nullptr)},
        {}, {});
    // The prefix decides what is an upgrade item, so "other" is left out despite its category.
    EXPECT_THAT(codes(catalog.UpgradeIncentiveItems()),
        ElementsAre(
            upgrade + ".level", upgrade + ".ad.one", upgrade + ".ad.two", upgrade + ".ad.three", upgrade + ".ad.four"));
    // The .ad. part of the code is enough to make a reward ad; four has no ad data and is still
    // listed.
    EXPECT_THAT(codes(catalog.RewardAdItems()),
        ElementsAre(upgrade + ".ad.one", upgrade + ".ad.two", upgrade + ".ad.three", upgrade + ".ad.four"));
    // The slot is matched without regard to case, so "Lobby" answers to "lobby". The numeric slot
    // of two doesn't match.
    EXPECT_THAT(codes(catalog.QadeRewardAdItemsForSlot("lobby")), ElementsAre(upgrade + ".ad.one"));
    EXPECT_THAT(codes(catalog.TrialPayAdItems()), ElementsAre(upgrade + ".ad.three"));
    EXPECT_THAT(Catalog().RewardAdItems(), IsEmpty());
}

TEST_F(CatalogTest, TheStoredFormReadsBackAndFilesTheItemsAgain)
{
    auto spring = std::make_shared<Campaign>(
        "spring", newJsonMap({{"theme", "green"}}), "Spring", "Sale", DateTime(), DateTime(2027, 4, 1));
    auto coinsItem = item("A");
    coinsItem->CampaignCode = "spring";
    // The price is parsed from text, so 19.99 is kept exactly and not as the nearest binary
    // fraction.
    coinsItem->Price = std::make_shared<Price>(sdk::Decimal::parse("19.99"), "USD", true);
    coinsItem->Adjustments.push_back(
        std::make_shared<AccountAdjustmentRecord>(AccountAdjustmentRecordType::GrantCurrency, "coins", 500));
    auto experiment = std::make_shared<Experiment>("art", 2, 1, nullptr,
        platform::List<std::shared_ptr<ExperimentVariant>>{std::make_shared<ExperimentVariant>("old", 0, nullptr),
            std::make_shared<ExperimentVariant>("new", 1, nullptr)},
        nullptr);
    const Catalog catalog({category("coins")}, {spring}, {coinsItem}, {item("B", false)}, {experiment});

    const JsonMap stored = catalog.ToDictionary();
    const JsonMap storedCampaign = DictionaryUtils::GetList(stored, "campaigns")->front().as<JsonMap>();
    // The default date stands for no release date. It is written as none and has to read back as
    // the same default.
    EXPECT_TRUE(storedCampaign->at("releasesAt").isNone());
    // Without an active variant the key is left out altogether, not written as none.
    EXPECT_FALSE(DictionaryUtils::GetList(stored, "experiments")->front().as<JsonMap>()->contains("activeVariant"));

    const std::shared_ptr<Catalog> read = Catalog::FromDictionary(stored);
    // Equal text covers the fields; the checks after it cover the links to campaign and category,
    // which are rebuilt on reading.
    EXPECT_EQ(read->ToString(), catalog.ToString());
    EXPECT_THAT(codes(read->CampaignByCode("spring")->Items()), ElementsAre("A"));
    EXPECT_THAT(codes(read->CategoryByCode("coins")->Items()), ElementsAre("A", "B'"));
    // A campaign without a release date stays unreleased across a reload.
    EXPECT_EQ(read->CampaignByCode("spring")->ReleasesAt(), DateTime());
    EXPECT_EQ(read->ItemByCode("A")->Price->Value.ToString(), "19.99");
    EXPECT_EQ(read->ExperimentByName("art")->ActiveVariant(), nullptr);
    EXPECT_EQ(read->ExperimentByName("art")->Variants().count(), 2);
    EXPECT_EQ(Catalog::FromDictionary(nullptr), nullptr);
    // Optional values that were left out must read back without a complaint.
    EXPECT_THAT(warnings(), IsEmpty());
}

} // namespace
} // namespace economy
