/*
 * Checks how deal definitions, grouped JSON keyed by type number, become a static table of deals,
 * and what the buy page may then offer from it. Packages are loaded before the deals, because a
 * deal's rows look up their package by key while it is read. Time matters as well: each deal has a
 * window measured against the session's clock, which the fixture starts at a fixed moment.
 */
#include "store/sales/BRAQAction.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "store/purchases/PurchasablePackage.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using Type = BRAQAction::Type;

class BRAQActionTest : public SceneTest {
public:
    // The two packages are the ones that rows may name; other keys log an error. Such errors and
    // repeated types are part of these tests, so they are allowed for the whole fixture.
    BRAQActionTest()
    {
        GameTimer::startSession(1'800'000'000);
        PurchasablePackage::populateAll(JSON::parse(R"({"p": [
            {"id": 1, "key_name": "coins_5", "dollar_cost": 5, "package_coins": 120000},
            {"id": 2, "key_name": "coins_10", "dollar_cost": 10, "package_coins": 260000}]})")
                ->getJsonArray("p"));
        allowError("Could not find credit package");
        allowError("Duplicate BRAQAction type");
    }
    // Both tables are static and would otherwise leak into the next test.
    ~BRAQActionTest() override
    {
        BRAQAction::resetStaticClassData();
        PurchasablePackage::resetStaticClassData();
    }

    // Gives a time relative to the session as text, ready to be joined into JSON. Negative offsets
    // lie in the past.
    static std::string now(int offset) { return std::to_string(GameTimer::currentTime() + offset); }
};

TEST_F(BRAQActionTest, OnlyEnabledDefinitionsBecomeDealsAndTheFirstOfATypeStays)
{
    // Type 57 comes in groups a and b, and the folder name shows which one was kept. Type 42 has
    // no enabled flag, which counts as disabled. The key x1 is no number and group c is no object;
    // neither may stop the rest from loading.
    BRAQAction::populateAll(JSON::parse(R"({
        "a": {"57": {"enabled": true, "parameters": {"folder_name": "first"}},
              "61": {"enabled": false}, "42": {"parameters": {}}, "48": {"enabled": true}, "x1": {"enabled": true}},
        "b": {"57": {"enabled": true, "parameters": {"folder_name": "second"}}, "48": {"enabled": true}},
        "c": 5})"));
    ASSERT_TRUE(BRAQAction::find(Type::MULTI_SKU_BUY_PAGE_ANDROID));
    EXPECT_EQ(BRAQAction::find(Type::MULTI_SKU_BUY_PAGE_ANDROID)->imageFolderPath, "first");
    EXPECT_FALSE(BRAQAction::find(Type::MULTI_SKU_POPCORN_SALE_ANDROID)) << "Disabled.";
    EXPECT_FALSE(BRAQAction::find(Type::NEW_OOC_ANDROID)) << "Not said to be enabled.";
    // The cast makes a value the enum has no name for, which is how the table keys such a deal.
    const Shared<BRAQAction> untyped = BRAQAction::find(static_cast<Type>(48));
    ASSERT_TRUE(untyped) << "A number without a member is still a deal.";
    EXPECT_TRUE(untyped->newCreditPackages.empty());
    EXPECT_EQ(timesLogged("Duplicate BRAQAction type: MULTI_SKU_BUY_PAGE_ANDROID"), 1) << "Named by its member.";
    EXPECT_EQ(timesLogged("Duplicate BRAQAction type: 48"), 1) << "A type without a member is named by its number.";

    // Null is not the same as an empty set of deals: it changes nothing, and clearing takes the
    // explicit reset.
    BRAQAction::populateAll(nullptr);
    EXPECT_TRUE(BRAQAction::find(Type::MULTI_SKU_BUY_PAGE_ANDROID)) << "No deals leave the table as it was.";
    BRAQAction::resetStaticClassData();
    EXPECT_FALSE(BRAQAction::find(Type::MULTI_SKU_BUY_PAGE_ANDROID));
}

TEST_F(BRAQActionTest, ABuyPageDealReadsItsRowsInOrderAndItsLargestSalePercent)
{
    // The row number is part of each key, and so sets the order. Row 1 gives most of its fields,
    // row 2 leaves out its bonus and base coins, and row 3 names a package that does not exist.
    BRAQAction::populateAll(JSON::parse(R"({"g": {"57": {"enabled": true, "parameters": {
        "group1_popcorn_sale_package_1": "coins_5", "group1_popcorn_sale_package_1_bonus": 10,
        "group1_popcorn_sale_package_1_base_coins": 120000, "group1_popcorn_sale_package_1_sale_bonus_pct": 10,
        "group1_popcorn_sale_package_1_best_value": "on", "group1_popcorn_sale_package_1_buff_key": "xp_boost",
        "group1_popcorn_sale_package_2": "coins_10", "group1_popcorn_sale_package_2_sale_bonus_pct": 25,
        "group1_popcorn_sale_package_2_most_popular": "on", "group1_popcorn_sale_package_2_sale_multiplier": 3,
        "group1_popcorn_sale_package_3": "coins_1000"}}}})"));
    const Shared<BRAQAction> deal = BRAQAction::find(Type::MULTI_SKU_BUY_PAGE_ANDROID);
    ASSERT_TRUE(deal);
    // Three rows are given but the deal has six. This check is fatal because the lines after it
    // index into the list.
    ASSERT_EQ(deal->newCreditPackages.size(), 6u) << "Rows are never dropped.";
    const auto& first = deal->newCreditPackages[0];
    // The text shows the defaults too: the row sets neither a multiplier nor a jackpot flag, and
    // they read 1 and False.
    EXPECT_EQ(first->ToString(),
        "BRAQCreditPackage:[package_key:coins_5,bonus_percentage:10,sale_multiplier:1,sale_bonus_pct:10,"
        "base_coins:120000,is_jackpot:False,is_best_value:True,is_most_popular:False,buff_key:xp_boost]");
    EXPECT_TRUE(deal->newCreditPackages[1]->isMostPopular);
    EXPECT_EQ(deal->newCreditPackages[1]->saleMultiplier, 3);
    EXPECT_FALSE(deal->newCreditPackages[2]->package) << "An unknown package keeps its row, without a package.";
    // The larger of the two rows' sale percentages, 10 and 25.
    EXPECT_EQ(deal->maxBonusSalePercent, 25);
    // The multiplier of 3 belongs to the second row and does not become the deal's own.
    EXPECT_EQ(deal->bonusSaleMultiplier, 1);
}

TEST_F(BRAQActionTest, AFamilysOwnWindowKeysReplaceTheGenericWindow)
{
    struct Case {
        const char* type;
        const char* parameters;
        bool active;
    };
    // These strings must outlive the loop, since the cases keep only pointers into them.
    const std::string open = R"("start_date": )" + now(-60) + R"(, "end_date": )" + now(3600);
    const std::string popcorn =
        R"("popcorn_sale_start_date": )" + now(-60) + R"(, "popcorn_sale_end_date": )" + now(3600);
    const std::string happy =
        R"("happy_hour_sale_start_date": )" + now(-60) + R"(, "happy_hour_sale_end_date": )" + now(3600);
    const std::string later = R"("start_date": )" + now(600) + R"(, "end_date": )" + now(3600);
    // Types 25 and 57 ignore the generic dates and are active only with their own family's keys,
    // happy hour for 25 and popcorn for 57. Type 52 accepts popcorn keys but falls back to the
    // generic dates, so it is active with the open window and not with one that starts in 600
    // seconds.
    for (const Case& expected : {
             Case{"25", open.c_str(), false},
             Case{"25", happy.c_str(), true},
             Case{"52", popcorn.c_str(), true},
             Case{"52", open.c_str(), true},
             Case{"52", later.c_str(), false},
             Case{"19", popcorn.c_str(), true},
             Case{"57", open.c_str(), false},
             Case{"57", popcorn.c_str(), true},
         }) {
        // Loading new deals replaces the previous ones. Type 52 comes three times with different
        // windows, and the last result would be wrong if the first deal stayed.
        BRAQAction::populateAll(JSON::parse(std::string(R"({"g": {")") + expected.type
            + R"(": {"enabled": true, "parameters": {)" + expected.parameters + "}}}}"));
        const Shared<BRAQAction> deal = BRAQAction::find(static_cast<Type>(std::stoi(expected.type)));
        ASSERT_TRUE(deal) << expected.type;
        EXPECT_EQ(deal->timerRange->isActive(), expected.active) << expected.type << " " << expected.parameters;
    }
}

TEST_F(BRAQActionTest, WithoutPaymentsNoOfferIsFoundAndTheBuyPageHasNoSale)
{
    // The window runs from 1 to 2,000,000,000 and the session starts at 1,800,000,000, so the deal
    // is active. The empty results below then come from the lack of payments and not from the
    // time.
    BRAQAction::populateAll(JSON::parse(R"({"g": {"57": {"enabled": true, "parameters": {"popcorn_sale_start_date": 1,
        "popcorn_sale_end_date": 2000000000, "group1_popcorn_sale_package_1": "coins_5",
        "group1_popcorn_sale_package_1_sale_bonus_pct": 50}}, "42": {"enabled": true}, "61": {"enabled": true}}})"));
    ASSERT_TRUE(BRAQAction::find(Type::MULTI_SKU_BUY_PAGE_ANDROID)->timerRange->isActive());
    EXPECT_FALSE(BRAQAction::findBuyCreditsDialog());
    EXPECT_FALSE(BRAQAction::findOutOfCreditsDialog());
    // The row's 50 percent is not reported. Without payments the answers are the neutral values, 0
    // percent and a multiplier of 1.
    EXPECT_EQ(BRAQAction::findBuyCreditsSalePercentage(), 0);
    EXPECT_EQ(BRAQAction::findBuyCreditsMultiplier(), 1);
    EXPECT_FALSE(BRAQAction::isSaleActive());
    EXPECT_TRUE(BRAQAction::findPopcornSale()) << "The popcorn sale alone is found without payments.";
}

} // namespace
} // namespace casino
