/*
 * Checks how sales are built from deal data and found again by kind, by action string and by
 * priority. Where a test needs a deal, it gives BRAQAction::populateAll literal JSON whose window
 * is set relative to the game clock, and then asks BRAQSale's static look-ups. The clock session
 * has to start before a window is written, and the fixture resets the static tables as it goes,
 * since they outlive it.
 */
#include "store/sales/BRAQSale.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/BRAQAction.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using SaleType = BRAQSale::SaleType;

class BRAQSaleTest : public SceneTest {
public:
    BRAQSaleTest()
    {
        GameTimer::startSession(1'800'000'000);
        PurchasablePackage::populateAll({});
        allowError("Could not find credit package");
    }
    ~BRAQSaleTest() override
    {
        PurchasablePackage::resetStaticClassData();
        BRAQAction::resetStaticClassData();
        // Comes after the deals are reset, so that the sales are not rebuilt from the deal a test
        // loaded.
        BRAQSale::populateAll();
    }

    // Gives two JSON members without braces, to be set among a deal's parameters. The offsets are
    // seconds from now: at 1,800,000,000, -60 and 3600 give 1,799,999,940 and 1,800,003,600, a
    // window that is already open.
    static std::string window(const std::string& prefix, int start, int end)
    {
        return "\"" + prefix + "_start_date\": " + std::to_string(GameTimer::currentTime() + start) + ", \"" + prefix
            + "_end_date\": " + std::to_string(GameTimer::currentTime() + end);
    }
};

TEST_F(BRAQSaleTest, EachKindTakesTheDealOfItsKindAndThePopcornSaleItsArtsName)
{
    BRAQAction::populateAll(
        JSON::parse(R"({"g": {"61": {"enabled": true, "parameters": {"folder_name": "braq/popcorn/spring", )"
            + window("popcorn_sale", -60, 3600) + "}}}}"));
    const Shared<BRAQSale> popcorn = BRAQSale::getSale(SaleType::POPCORN);
    ASSERT_TRUE(popcorn);
    EXPECT_TRUE(popcorn->isActive());
    // The name is the last part of the deal's folder, "braq/popcorn/spring".
    EXPECT_EQ(popcorn->saleName, "spring");
    EXPECT_EQ(popcorn->dialogTypeKey, "popcorn_sale");
    EXPECT_EQ(popcorn->kingdom, "popcorn");
    EXPECT_EQ(BRAQSale::getSaleByAction("popcorn_sale"), popcorn);
    EXPECT_EQ(BRAQSale::getActiveSale(SaleType::POPCORN), popcorn);
    EXPECT_FALSE(BRAQSale::getActiveSale(SaleType::HAPPY_HOUR)) << "A kind without a deal never runs.";
    EXPECT_TRUE(BRAQSale::getSale(SaleType::HAPPY_HOUR)) << "Every kind has its sale, with or without a deal.";
    EXPECT_FALSE(BRAQSale::getSaleByAction("starter_pack")) << "Other strings name no sale.";
    expectError("Trying to get a BRAQSale with a null/empty action string");
    EXPECT_FALSE(BRAQSale::getSaleByAction(""));
}

TEST_F(BRAQSaleTest, TheTopSaleIsTheFirstRunningOneByPriority)
{
    // The happy hour and the VIP sale need payments to be found at all, so only the popcorn sale can run here.
    BRAQAction::populateAll(
        JSON::parse(R"({"g": {"61": {"enabled": true, "parameters": {)" + window("popcorn_sale", 600, 3600) + "}}}}"));
    EXPECT_FALSE(BRAQSale::getTopSale()) << "A sale whose window has not opened is not offered.";
    BRAQAction::populateAll(
        JSON::parse(R"({"g": {"61": {"enabled": true, "parameters": {)" + window("popcorn_sale", -600, 3600) + "}}}}"));
    EXPECT_EQ(BRAQSale::getTopSale(), BRAQSale::getSale(SaleType::POPCORN));
}

TEST_F(BRAQSaleTest, OutsideItsExperimentThePopcornVariantChangesNothing)
{
    // The fixture sets up no experiment. The background is then empty, while a known theme still
    // gets its key and folder; an unknown one such as "triangles" gets no folder.
    EXPECT_FALSE(PopcornVariant::isActive());
    EXPECT_EQ(PopcornVariant::backgroundPath("circles", "gold"), "");
    EXPECT_EQ(PopcornVariant::dialogTypeKey("circles"), "popcorn_sale_circles");
    EXPECT_EQ(PopcornVariant::getFolderName("circles"), "PopcornSales_Circles");
    EXPECT_EQ(PopcornVariant::getFolderName("triangles"), "");
}

} // namespace
} // namespace casino
