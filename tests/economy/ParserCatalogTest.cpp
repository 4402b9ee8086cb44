/*
 * Feeds JSON replies to the static Parser methods and checks both the objects they build and the
 * warnings they log. Text is read into a JsonMap, and the parser turns that into items, a catalog,
 * currencies or goods. Bad input does not fail the whole reply: an unusable entry is skipped, a
 * bad value falls back to a default, and in many cases a warning tells of it. Calling warnings
 * hands over what was logged since the last call, so the order of those calls matters within a
 * test.
 */
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/JsonText.h"
#include "economy/model/Catalog.h"
#include "economy/model/Currency.h"
#include "economy/model/Experiment.h"
#include "economy/model/Item.h"
#include "economy/parser/Parser.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using platform::DateTime;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ParserCatalogTest : public EconomyTest {
protected:
    // The goods switch sits in a shared instance that outlives the test. Putting it back here
    // works even when an ASSERT leaves a test early; otherwise later tests would get no goods from
    // the parser.
    ~ParserCatalogTest() override { EconomyConfiguration::GetInstance().SetDisableGoods(false); }
};

// Position carries the meaning: the first number in an item's price or adjustment list belongs to
// coins, the second to gems.
const Parser::Codes twoCurrencies{"coins", "gems"};

/// An item as the service sends it, with the given members added or replaced.
JsonMap item(const std::string& extra = "")
{
    // The extra text is raw members without a leading comma, put after the standard ones. A key
    // given again therefore stands twice in the object, and the tests count on the later one
    // winning. Amounts are written both as text and as numbers, so that both forms get read.
    return JsonText::ReadMap(R"({"processor_sku":"sku.a","original_processor_sku":"sku.a0","stereotype":"purchasable",
        "item_code":"a","name":"A","description":"An item","category_code":"coins","variant_code":"v",
        "variant_name":"V","variant_description":"The variant","updated_at":"2026-01-02T03:04:05Z",
        "real_purchase_required":true,"real_purchase_available":true,"virtual_purchase_required":false,
        "virtual_purchase_available":false,"free":false,"unit_price_currency_code":"USD","unit_price_amount":"1.99",
        "original_unit_price_currency_code":"USD","original_unit_price_amount":2.5,
        "localized_unit_price_currency_code":"EUR","localized_unit_price_amount":1.75,
        "original_localized_unit_price_currency_code":"EUR","original_localized_unit_price_amount":2,
        "virtual_currency_adjustments":[100,0],"tags":["hot","new"],"x_data":{"k":1})"
        + (extra.empty() ? "" : "," + extra) + "}");
}

std::shared_ptr<Item> parseOne(const JsonMap& data)
{
    // The true marks the item as an original one, not an override. A null result means that the
    // parser dropped the entry.
    auto list = newJsonList({data});
    const ItemList items = Parser::ParseItems(list, true, twoCurrencies);
    return items.empty() ? nullptr : items.front();
}

TEST_F(ParserCatalogTest, AnItemTakesEveryMemberOfTheReply)
{
    const auto parsed = parseOne(item());
    ASSERT_TRUE(parsed);
    // The item has no virtual_prices, yet nothing is logged, because it is not offered for virtual
    // currency.
    EXPECT_THAT(warnings(), IsEmpty());
    EXPECT_EQ(parsed->Sku, "sku.a");
    EXPECT_EQ(parsed->OriginalSku, "sku.a0");
    EXPECT_EQ(parsed->Code, "a");
    EXPECT_EQ(parsed->VariantDescription, "The variant");
    EXPECT_EQ(parsed->UpdatedAt, DateTime(2026, 1, 2, 3, 4, 5));
    EXPECT_TRUE(parsed->RealPurchaseRequired);
    EXPECT_TRUE(parsed->IsOriginal);
    EXPECT_FALSE(parsed->IsDeleted);
    EXPECT_EQ(parsed->CampaignCode, std::nullopt);
    ASSERT_TRUE(parsed->Price && parsed->OriginalPrice && parsed->LocalizedPrice && parsed->OriginalLocalizedPrice);
    EXPECT_EQ(parsed->Price->Value.ToString(), "1.99");
    EXPECT_EQ(parsed->Price->CurrencyCode, "USD");
    EXPECT_FALSE(parsed->Price->IsRealMoney);
    EXPECT_EQ(parsed->Price->DisplayPrice, std::nullopt);
    EXPECT_EQ(parsed->LocalizedPrice->CurrencyCode, "EUR");
    EXPECT_EQ(parsed->OriginalLocalizedPrice->Value.ToString(), "2");
    EXPECT_EQ(parsed->VirtualPrices, std::nullopt);
    // The reply lists 100 for coins and 0 for gems; the zero makes no entry, so only coins
    // remains. A virtual price of 0, in contrast, is kept.
    ASSERT_EQ(parsed->Adjustments.size(), 1u);
    EXPECT_EQ(parsed->GetAdjustmentAmount("coins"), 100);
    EXPECT_THAT(parsed->Tags, testing::ElementsAre("hot", "new"));
    EXPECT_EQ(parsed->XData->at("k").as<int64_t>(), 1);
}

TEST_F(ParserCatalogTest, StereotypesMatchWhateverTheCase)
{
    // The warning is a part of the expected log text; an empty one means that nothing may be
    // logged.
    struct Case {
        const char* text;
        Stereotype expected;
        const char* warning;
    };
    // An unknown or null stereotype does not cost the item: it becomes Purchasable and a warning
    // is logged, as for gift.
    for (const Case& test : {
             Case{"\"Reward\"", Stereotype::Reward, ""},
             Case{"\"SUBSCRIPTION\"", Stereotype::Subscription, ""},
             Case{"\"gift\"", Stereotype::Purchasable, "Failed to parse stereotype type gift"},
             Case{"null", Stereotype::Purchasable, "Failed to parse stereotype "},
         }) {
        const auto parsed = parseOne(item(std::string("\"stereotype\":") + test.text));
        ASSERT_TRUE(parsed) << test.text;
        EXPECT_EQ(parsed->Stereotype, test.expected) << test.text;
        const std::string logged = warnings();
        if (*test.warning)
            EXPECT_THAT(logged, HasSubstr(test.warning)) << test.text;
        else
            EXPECT_THAT(logged, IsEmpty()) << test.text;
    }
}

TEST_F(ParserCatalogTest, AMissingPriceIsReportedOnlyWhereTheItemIsOfferedThatWay)
{
    // The same map is changed step by step, so each stage keeps the gaps made before it.
    JsonMap data = item();
    // The amount is still there, but without its currency code no price is built at all.
    data->remove("unit_price_currency_code");
    EXPECT_EQ(parseOne(data)->Price, nullptr);
    EXPECT_THAT(warnings(), HasSubstr("Could not parse IAP Price.  unit_price_currency_code not found."));

    // The code is still gone, but the gap is now silent. real_purchase_required stays true, so it
    // is availability that decides on the warning.
    data->set("real_purchase_available", false);
    EXPECT_EQ(parseOne(data)->Price, nullptr);
    EXPECT_THAT(warnings(), IsEmpty());

    // Only the virtual way is open now, so the warning is about virtual_prices, and the missing
    // currency code stays unreported.
    data->set("virtual_purchase_available", true);
    parseOne(data);
    EXPECT_THAT(warnings(), HasSubstr("Could not parse Virtual Prices.  virtual_prices not found."));
}

TEST_F(ParserCatalogTest, VirtualPricesFallOnTheKnownCurrencies)
{
    // Three amounts meet two known currencies: 100 goes to coins, 0 to gems, and the 5 has no code
    // to go with and is left out.
    const auto parsed = parseOne(item(R"("virtual_prices":[100,0,5],"original_virtual_prices":null)"));
    ASSERT_TRUE(parsed->VirtualPrices);
    ASSERT_EQ(parsed->VirtualPrices->size(), 2u);
    EXPECT_EQ((*parsed->VirtualPrices)[0]->Value.ToString(), "100");
    EXPECT_EQ((*parsed->VirtualPrices)[0]->CurrencyCode, "coins");
    EXPECT_EQ((*parsed->VirtualPrices)[1]->Value.ToString(), "0");
    EXPECT_EQ((*parsed->VirtualPrices)[1]->CurrencyCode, "gems");
    // A null list is no list, with the reader's warning, and nothing breaks.
    EXPECT_EQ(parsed->OriginalVirtualPrices, std::nullopt);
    EXPECT_THAT(warnings(), HasSubstr("Attempted to get long list but found NULL"));
}

TEST_F(ParserCatalogTest, DeletedOnlyWhenTheTextNamesATime)
{
    struct Case {
        const char* deletedAt;
        bool deleted;
    };
    // What counts is whether there is any text, not whether it reads as a date: "soon" and the
    // quoted word "null" both mark the item as deleted, while an empty text and a real null do
    // not.
    for (const Case& test : {Case{"\"\"", false}, Case{"null", false}, Case{"\"2026-01-01T00:00:00Z\"", true},
             Case{"\"null\"", true}, Case{"\"soon\"", true}}) {
        const auto parsed = parseOne(item(std::string("\"deleted_at\":") + test.deletedAt));
        EXPECT_EQ(parsed->IsDeleted, test.deleted) << test.deletedAt;
        // Goods are held to the same rule, so the same raw value is put into a good as well.
        const auto good = Parser::ParseGoods(JsonText::ReadMap(
            std::string(R"({"goods":[{"good_code":"g","name":"G","deleted_at":)") + test.deletedAt + "}]}"));
        ASSERT_EQ(good.size(), 1u);
        EXPECT_EQ(good[0]->Deleted, test.deleted) << test.deletedAt;
    }
}

TEST_F(ParserCatalogTest, ACatalogKeepsOriginalsAndOverridesApartAndSkipsWhatIsNoObject)
{
    // Each list mixes good entries with a null, a number or a text, to show that one bad entry
    // does not take its neighbours with it. The update flag is sent as the text "TRUE" and still
    // has to read as true.
    const JsonMap reply = JsonText::ReadMap(R"({
        "last_items_timestamp":"2026-03-04T05:06:07Z","force_update_items":"TRUE",
        "categories":[{"category_code":"coins","name":"Coins","description":"Coin packs"},null,7],
        "campaigns":[{"campaign_code":"spring","name":"Spring","description":"",
            "releases_at":"2026-03-01T00:00:00Z"},"x"],
        "experiments":[{"name":"e","variants_count":2,"active_variant_number":1,
            "variants":[{"name":"a","number":0},null,{"name":"b","number":1}],"active_variant":{"name":"b","number":1}},
            null],
        "original_items":[null,)"
        + JsonText::Write(item()) + R"(],
        "override_items":[)"
        + JsonText::Write(item(R"("item_code":"b","processor_sku":"sku.b")")) + R"(]})");
    const auto catalog = Parser::ParseCatalog(reply, twoCurrencies);
    // Kept in a variable because reading the warnings clears them, and five checks need the same
    // text.
    const std::string logged = warnings();
    EXPECT_THAT(logged, HasSubstr("Could not parse Categories.  Invalid type: null"));
    EXPECT_THAT(logged, HasSubstr("Could not parse Categories.  Invalid type: integer"));
    EXPECT_THAT(logged, HasSubstr("Could not parse Campaigns.  Invalid type: text"));
    EXPECT_THAT(logged, HasSubstr("Could not parse Experiments.  Invalid type: null"));
    EXPECT_THAT(logged, HasSubstr("Could not parse Items.  Invalid type: null"));

    ASSERT_EQ(catalog->Categories().size(), 1u);
    EXPECT_EQ(catalog->Categories()[0]->Name(), "Coins");
    ASSERT_EQ(catalog->Campaigns().size(), 1u);
    EXPECT_EQ(catalog->Campaigns()[0]->ReleasesAt(), DateTime(2026, 3, 1));
    // The campaign names no end, so it gets the latest possible date and compares as later than
    // any real time.
    EXPECT_EQ(catalog->Campaigns()[0]->ExpiresAt(), DateTime::maxValue());
    ASSERT_EQ(catalog->Experiments().size(), 1u);
    const auto experiment = catalog->Experiments()[0];
    EXPECT_EQ(experiment->VariantsCount(), 2);
    // The null between a and b is dropped, which leaves two of the three entries.
    EXPECT_EQ(experiment->Variants().size(), 2u);
    ASSERT_TRUE(experiment->ActiveVariant());
    EXPECT_EQ(experiment->ActiveVariant()->Name(), "b");
    ASSERT_EQ(catalog->OriginalItems().size(), 1u);
    EXPECT_TRUE(catalog->OriginalItems()[0]->IsOriginal);
    ASSERT_EQ(catalog->OverrideItems().size(), 1u);
    // Both items come from the same template, so the flag follows from the list an item stands in,
    // not from its own members.
    EXPECT_FALSE(catalog->OverrideItems()[0]->IsOriginal);

    EXPECT_EQ(Parser::ParseLastCatalogTimestamp(reply), DateTime(2026, 3, 4, 5, 6, 7));
    EXPECT_TRUE(Parser::ParseCatalogForceUpdateFlag(reply));
    // The reply has only the members for items; the goods flag and timestamp have their own keys
    // and fall back to false and to the default date.
    EXPECT_FALSE(Parser::ParseGoodsForceUpdateFlag(reply));
    EXPECT_EQ(Parser::ParseLastGoodsTimestamp(reply), DateTime());
}

TEST_F(ParserCatalogTest, ACatalogWithoutOverridesOrAnyListIsEmptyThere)
{
    // Absent lists are taken as empty without a warning, unlike ParseGoods, which warns when its
    // key is absent.
    const auto catalog = Parser::ParseCatalog(newJsonMap(), twoCurrencies);
    EXPECT_TRUE(catalog->OverrideItems().empty());
    EXPECT_TRUE(catalog->OriginalItems().empty());
    EXPECT_TRUE(catalog->Categories().empty());
    EXPECT_THAT(warnings(), IsEmpty());
    // A missing timestamp reads as no date, with the reader's warning; a null one too.
    EXPECT_EQ(Parser::ParseLastCatalogTimestamp(newJsonMap()), DateTime());
    // This also clears the log, so the check after the null timestamp can only be met by a new
    // warning.
    EXPECT_THAT(warnings(), HasSubstr("last_items_timestamp"));
    EXPECT_EQ(Parser::ParseLastCatalogTimestamp(newJsonMap({{"last_items_timestamp", nullptr}})), DateTime());
    EXPECT_THAT(warnings(), Not(IsEmpty()));
}

TEST_F(ParserCatalogTest, CurrenciesAreBuiltAsFarAsTheCountAndTheListsGo)
{
    // The expected currencies are written as code/singular/plural, each followed by a space.
    struct Case {
        const char* config;
        const char* codes;
        const char* warning;
    };
    // The shortest of the count and the three lists sets the limit. With a count of 2 and three
    // names, tickets is left out; with a count of 2 and one singular name, only coins is built. A
    // null code shortens its list in the same way, and a count of -3 is treated as 0.
    for (const Case& test : {
             Case{R"({"codes":["coins","gems","tickets"],"singular_names":["Coin","Gem","Ticket"],
                 "plural_names":["Coins","Gems","Tickets"],"number_of_virtual_currencies":2})",
                 "coins/Coin/Coins gems/Gem/Gems ", ""},
             Case{R"({"codes":["coins","gems"],"singular_names":["Coin"],"plural_names":["Coins","Gems"],
                 "number_of_virtual_currencies":2})",
                 "coins/Coin/Coins ", "Number of virtual currencies is 2 but the lists name only 1"},
             Case{R"({"codes":["coins",null],"singular_names":["Coin","Gem"],"plural_names":["Coins","Gems"],
                 "number_of_virtual_currencies":2})",
                 "coins/Coin/Coins ", "the lists name only 1"},
             Case{R"({"codes":["coins"],"singular_names":["Coin"],"plural_names":["Coins"],
                 "number_of_virtual_currencies":-3})",
                 "", "Could not parse Currencies. Number of virtual currencies is 0."},
             Case{R"({"codes":["coins"],"singular_names":["Coin"],"number_of_virtual_currencies":1})", "",
                 "Could not parse Currencies. Missing identifiers, singularNames or pluralNames"},
             Case{"null", "", "Could not parse Currencies. Missing virtualCurrencyConfig"},
         }) {
        // For the last case the key is present with a null value, which is reported as a missing
        // configuration.
        const auto currencies = Parser::ParseCurrencies(
            JsonText::ReadMap(std::string("{\"virtual_currency_config\":") + test.config + "}"));
        // A name that is absent would show as a gap between the slashes instead of stopping the
        // test.
        std::string described;
        for (const auto& currency : currencies)
            described += currency->Code().value_or("") + "/" + currency->SingularName().value_or("") + "/"
                + currency->PluralName().value_or("") + " ";
        EXPECT_EQ(described, test.codes) << test.config;
        const std::string logged = warnings();
        if (*test.warning)
            EXPECT_THAT(logged, HasSubstr(test.warning)) << test.config;
        else
            EXPECT_THAT(logged, IsEmpty()) << test.config;
    }
}

TEST_F(ParserCatalogTest, GoodsTakeTheirDefaultsAndSkipWhatIsNoObject)
{
    // The first good sends durable as text and no type, the second a type and no durable, so each
    // shows one default: "custom" and false.
    const JsonMap reply = JsonText::ReadMap(R"({"goods":[{"good_code":"g","name":"G","durable":"true"},null,
        {"good_code":"h","name":"H","good_type":"booster","x_data":{"a":"b"}}],
        "last_goods_timestamp":"2026-02-03T00:00:00Z","force_update_goods":true})");
    const GoodList goods = Parser::ParseGoods(reply);
    EXPECT_THAT(warnings(), HasSubstr("Could not parse Good.  Invalid type: null"));
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0]->Type, "custom");
    EXPECT_TRUE(goods[0]->IsDurable);
    EXPECT_EQ(goods[1]->Type, "booster");
    EXPECT_FALSE(goods[1]->IsDurable);
    EXPECT_EQ(Parser::ParseLastGoodsTimestamp(reply), DateTime(2026, 2, 3));
    EXPECT_TRUE(Parser::ParseGoodsForceUpdateFlag(reply));

    EXPECT_TRUE(Parser::ParseGoods(newJsonMap()).empty());
    EXPECT_THAT(warnings(), HasSubstr("Missing key goods"));

    // The reply that gave two goods above now gives none, so the empty list comes from the switch
    // and not from the data.
    EconomyConfiguration::GetInstance().SetDisableGoods(true);
    EXPECT_TRUE(Parser::ParseGoods(reply).empty());
    EXPECT_THAT(warnings(), HasSubstr("Goods parsing is disabled."));
}

TEST_F(ParserCatalogTest, NullsInsideAnItemAreSkippedWithoutBreakingIt)
{
    // These members replace the ones from the template. The null tag is left out and its
    // neighbours keep their order, the null time becomes the default date, and the priority sent
    // as the text "7" is read as a number.
    const auto parsed = parseOne(item(R"("tags":["a",null,"b"],"updated_at":null,"priority":"7")"));
    ASSERT_TRUE(parsed);
    EXPECT_THAT(parsed->Tags, testing::ElementsAre("a", "b"));
    EXPECT_EQ(parsed->UpdatedAt, DateTime());
    EXPECT_EQ(parsed->Priority, 7);
    EXPECT_THAT(warnings(), HasSubstr("found NULL"));
}

} // namespace
} // namespace economy
