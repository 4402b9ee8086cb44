/*
 * Checks the price text, the table lookups and the bonus sums behind a coin purchase, with neither
 * a store nor a player present. The table tests feed literal JSON into a static package table and
 * read it back through its finders, so the table has to be filled before a lookup can succeed. The
 * price and bonus sums are static calls on plain values and need no table.
 */
#include "store/purchases/PurchasablePackage.h"
#include "core/json/JSON.h"
#include "store/purchases/BuyCreditsConfirmationDialogNewMVL.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using PurchasablePackageTest = SceneTest;

List<Shared<JSON>> packages(std::string_view json)
{
    return JSON::parse(json)->getJsonArray("packages");
}

TEST_F(PurchasablePackageTest, AFormerPriceKeepsTheShapeOfThePrice)
{
    struct Case {
        const char* price;
        int bonus;
        const char* former;
    };
    // The bonus is a percentage on top of the price, and the result is cut to the decimals of the
    // input: 499 plus 10 percent is 548.9 and gives 548, while 4,99 plus 50 percent is 7.485 and
    // gives 7,48. Text without a number comes back unchanged.
    for (const Case& expected : {Case{"$4.99", 100, "$9.98"}, Case{"4,99 €", 50, "7,48 €"}, Case{"499", 10, "548"},
             Case{"$4.99", 0, "$4.99"}, Case{"N/A", 50, "N/A"}, Case{"$1,999.99", 100, "$3,999.98"}})
        EXPECT_EQ(PurchasablePackage::modifyPrice(expected.price, expected.bonus), expected.former) << expected.price;
}

TEST_F(PurchasablePackageTest, APackageThatTheStoreDoesNotSellShowsItsTierAndIsNotFoundByTier)
{
    // Id 1 comes twice and the later row wins, so coins_5 ends up with 2000 coins.
    PurchasablePackage::populateAll(packages(R"({"packages": [
        {"id": 1, "key_name": "coins_5", "dollar_cost": 5, "package_coins": 1000},
        {"id": 2, "key_name": "free", "dollar_cost": 0, "package_coins": 10},
        {"id": 1, "key_name": "coins_5", "dollar_cost": 5, "package_coins": 2000}]})"));

    const Shared<PurchasablePackage> package = PurchasablePackage::find("coins_5");
    ASSERT_TRUE(package);
    EXPECT_EQ(package->creditsRewarded, 2000);
    EXPECT_EQ(PurchasablePackage::findByID(1), package);
    EXPECT_EQ(package->getLocalizedPrice(), "$4.99");
    EXPECT_EQ(package->vipPoints(), 500);
    EXPECT_EQ(PurchasablePackage::find("free")->getLocalizedPrice(), "N/A");
    EXPECT_FALSE(PurchasablePackage::findByPriceTier(5));
    EXPECT_EQ(PurchasablePackage::findUSDByAmount(2000), 0);
    // Without a player there is no VIP level, and so no bonus.
    EXPECT_EQ(package->totalCredits(50, true, 20), 2000);
}

TEST_F(PurchasablePackageTest, ReadingBeforeTheTableIsFilledIsAnError)
{
    expectError("Attempting to read PurchasablePackage item before initialization.");
    EXPECT_FALSE(PurchasablePackage::find("coins_5"));
    EXPECT_FALSE(PurchasablePackage::findByPriceTier(5));
}

TEST_F(PurchasablePackageTest, TheConfirmationBreaksTheBonusDownInDecimalArithmetic)
{
    using Breakdown = BuyCreditsConfirmationDialogNewMVL::Breakdown;
    // Each bonus is taken on the sum so far: 10 percent of 1000 is 100, 5 percent of 1100 is 55,
    // and 20 percent of 1155 is 231.
    const Breakdown mixed = BuyCreditsConfirmationDialogNewMVL::breakdown(1000, 10, 5, 20);
    EXPECT_EQ(mixed.general, 100);
    EXPECT_EQ(mixed.vip, 55);
    EXPECT_EQ(mixed.sale, 231);
    EXPECT_EQ(mixed.total(), 386);
    // Ten percent of 5 is 0.5, which rounds up to 1.
    EXPECT_EQ(BuyCreditsConfirmationDialogNewMVL::breakdown(5, 10, 0, 0).general, 1);
    // Both the base and the bonus are beyond 32 bits, so a narrower type anywhere in the sum would
    // show here.
    EXPECT_EQ(BuyCreditsConfirmationDialogNewMVL::breakdown(3'000'000'000'000, 1, 0, 0).general, 30'000'000'000);
}

} // namespace
} // namespace casino
