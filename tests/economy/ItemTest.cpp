/*
 * Checks how items, prices and goods are looked up and how they survive the trip through
 * ToDictionary() and FromDictionary(). The tests build an object, write it, read it back and
 * compare, and they read the logged warnings to see which absent keys are reported.
 */
#include "economy/model/Item.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using enum AccountAdjustmentRecordType;
using platform::DateTime;
using testing::HasSubstr;
using testing::IsEmpty;

class ItemTest : public EconomyTest {};

TEST_F(ItemTest, UnsetPriceListsAreToldFromEmptyOnesAndAnUnknownStereotypeIsRefused)
{
    Item unset;
    const JsonMap unsetForm = unset.ToDictionary();
    // An unset list leaves its key out, while an empty one is written, so each reads back as what
    // it was.
    EXPECT_FALSE(unsetForm->contains("virtualPrices"));
    EXPECT_TRUE(unsetForm->at("updatedAt").isNone());
    const std::shared_ptr<Item> readUnset = Item::FromDictionary(unsetForm);
    EXPECT_FALSE(readUnset->VirtualPrices.has_value());
    EXPECT_EQ(readUnset->UpdatedAt, DateTime());

    Item priced;
    // Two prices share the code "B", and the lookup gives the first: 10, not 12. The code must
    // match in case, so "b" finds nothing.
    priced.VirtualPrices = PriceList{std::make_shared<Price>(sdk::Decimal(5), "A"),
        std::make_shared<Price>(sdk::Decimal(10), "B"), std::make_shared<Price>(sdk::Decimal(12), "B")};
    priced.OriginalVirtualPrices = PriceList{};
    EXPECT_EQ(priced.GetVirtualPrice("B")->Value, sdk::Decimal(10));
    EXPECT_EQ(priced.GetVirtualPrice("b"), nullptr);
    EXPECT_EQ(unset.GetVirtualPrice("B"), nullptr);
    const std::shared_ptr<Item> readPriced = Item::FromDictionary(priced.ToDictionary());
    EXPECT_EQ(readPriced->VirtualPrices->count(), 3);
    EXPECT_TRUE(readPriced->OriginalVirtualPrices->empty());

    // Only a localized price that exists takes the store's text.
    unset.SetLocalizedPriceFromPaymentSource(std::string("$4.99"));
    EXPECT_FALSE(unset.IsPriceFromPaymentSource);
    // The order matters: the same text was ignored a moment ago, and is taken now that there is a
    // price to hold it.
    unset.SetLocalizedPriceFromPaymentSource(Price::getDefaultPriceObject());
    unset.SetLocalizedPriceFromPaymentSource(std::string("$4.99"));
    EXPECT_EQ(unset.LocalizedPrice->DisplayPrice, "$4.99");

    JsonMap lowerCase = unset.ToDictionary();
    // Stereotype names are read by exact case, and a name that does not match throws instead of
    // falling back to a default.
    lowerCase->set("stereotype", "purchasable");
    EXPECT_THROW(Item::FromDictionary(lowerCase), std::invalid_argument);
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(ItemTest, OnlyTheFirstAdjustmentOfACodeCounts)
{
    Item item;
    // The first record for "coins" takes 30 away and the second grants 50. The amount is -30 and
    // not the sum of 20; a reduction counts as negative.
    item.Adjustments = {std::make_shared<AccountAdjustmentRecord>(ReduceCurrency, "coins", 30),
        std::make_shared<AccountAdjustmentRecord>(GrantCurrency, "coins", 50),
        std::make_shared<AccountAdjustmentRecord>(GrantGood, "hat", 1)};
    EXPECT_EQ(item.GetAdjustmentAmount("coins"), -30);
    EXPECT_EQ(item.GetAdjustmentAmount("gems"), 0);
    EXPECT_EQ(item.GetGoodAdjustments().count(), 1);
    EXPECT_EQ(item.GetCurrencyAdjustments().count(), 2);
    // The filtered list shares the records of the item: this compares pointers, not contents.
    EXPECT_EQ(item.GetGoodAdjustments().front(), item.Adjustments[2]);
}

TEST_F(ItemTest, PricesAndGoodsKeepTheirStoredForms)
{
    const Price price(sdk::Decimal::parse("19.99"), "USD");
    const JsonMap stored = price.ToDictionary();
    // The amount is stored as a double, and still reads back as exactly 19.99.
    EXPECT_EQ(stored->at("value").as<double>(), 19.99);
    EXPECT_EQ(Price::FromDictionary(stored)->Value.ToString(), "19.99");
    EXPECT_EQ(Price::FromDictionary(stored)->DisplayPrice, std::nullopt);
    EXPECT_THAT(warnings(), IsEmpty());
    // A missing value reads as -1 and leaves a warning, so it stays distinct from a price of zero.
    EXPECT_EQ(
        Price::FromDictionary(newJsonMap({{"currencyCode", "USD"}, {"realMoney", false}}))->Value, sdk::Decimal(-1));
    EXPECT_THAT(warnings(), HasSubstr("Attempted to get decimal value but did not find key"));
    EXPECT_TRUE(Price::getDefaultPriceObject()->IsRealMoney);

    // Only the code is given. Four of the absent keys are each reported, while a missing xData
    // passes without a warning.
    const auto good = Good::FromDictionary(newJsonMap({{"code", "hat"}}));
    EXPECT_EQ(good->Name, std::nullopt);
    EXPECT_FALSE(good->IsDurable);
    EXPECT_FALSE(good->Deleted);
    const std::string logged = warnings();
    for (const char* key : {"name", "durable", "type", "deleted"})
        EXPECT_THAT(logged, HasSubstr(std::string(" ") + key + " but did not find key"));
    EXPECT_THAT(logged, testing::Not(HasSubstr("xData")));
    const Good boots("boots", "Boots", nullptr, true, "wearable", false);
    EXPECT_EQ(boots.ToString(),
        "[code = boots][name = Boots][xData = NULL][durable = True][type = wearable]"
        "[deleted = False]");
}

TEST_F(ItemTest, TheFullConstructorFillsEveryTerm)
{
    const Item item({}, "sku.a", "sku.old", Stereotype::Subscription, Price::getDefaultPriceObject(), nullptr, nullptr,
        nullptr, "a", "A", "An a", std::nullopt, PriceList{}, true, false, false, true, "coins", "spring", "gold",
        "Gold", "Golden", {"new"}, newJsonMap({{"qpayments_grant_code", "coins_5"}}), true, DateTime(2026, 1, 2), 7,
        false, true, {});
    const std::shared_ptr<Item> read = Item::FromDictionary(item.ToDictionary());
    // Comparing the texts covers whatever ToString() writes; the lines below check single fields
    // directly.
    EXPECT_EQ(read->ToString(), item.ToString());
    EXPECT_EQ(read->Stereotype, Stereotype::Subscription);
    EXPECT_EQ(read->UpdatedAt, DateTime(2026, 1, 2));
    EXPECT_EQ(read->Priority, 7);
    EXPECT_TRUE(read->IsOriginal);
    EXPECT_EQ(read->CampaignCode, "spring");
    EXPECT_THAT(warnings(), IsEmpty());
}

} // namespace
} // namespace economy
