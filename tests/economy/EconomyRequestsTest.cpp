/*
 * Exercises the facade's requests against a fake service: catalog, currencies and goods,
 * incentives, coupons, custom attributes and player messages. Each test makes a request, answers
 * the recorded call by its index, and then compares what the listener heard with what storage now
 * holds. Answers can be given late, so calls stay tied to their own listeners. Player messages are
 * the exception, as they are read and acknowledged in local storage without an answer from the
 * service.
 */
#include "economy/model/Catalog.h"
#include "economy/model/Item.h"
#include "economy/model/PlayerMessage.h"
#include "tests/economy/TransactionTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using testing::HasSubstr;

/// Writes down how each request ended.
class Outcomes : public GenericRequestListener, public ApplyCouponListener, public CustomAttributesListener {
public:
    // Every outcome is appended with a closing semicolon, so one comparison checks the kind,
    // number and order of the replies.
    std::string heard;

    void OnSuccess() override { heard += "ok;"; }
    void OnSuccess(std::shared_ptr<TransactionRecord> record) override
    {
        // A missing record is written as "none", whereas a record without an identifier leaves the
        // place empty.
        heard += "coupon " + (record ? record->TransactionIdentifier.value_or("") : std::string("none")) + ";";
    }
    void OnSuccess(const Blobs& blobs) override
    {
        for (const auto& [key, blob] : blobs) {
            heard += key + ":";
            for (const auto& [name, value] : blob)
                heard += name + "=" + value + ",";
        }
        heard += ";";
    }
    void OnError(EconomyErrorCode code, const std::string& message) override
    {
        heard += std::string(platform::enumName(code)) + " " + message + ";";
    }
};

class EconomyRequestsTest : public TransactionTest {
public:
    EconomyManager& economy = EconomyManager::GetInstance();

    static std::shared_ptr<Outcomes> outcomes() { return std::make_shared<Outcomes>(); }

    /// A catalog answer holding items of these codes.
    static JsonMap catalogAnswer(const std::vector<std::string>& codes, bool force, bool stamped = true)
    {
        // Each code becomes one item whose SKU is the code with "sku." in front, so the codes a
        // and b give sku.a and sku.b.
        std::string items;
        for (const std::string& code : codes)
            items += std::string(items.empty() ? "" : ",") + R"({"processor_sku":"sku.)" + code
                + R"(","stereotype":"purchasable","item_code":")" + code
                + R"(","name":"N","category_code":"c","updated_at":"2026-01-02T03:04:05Z","free":true})";
        // Leaving out the timestamp and setting the force flag are independent choices, which lets
        // a test tell the effect of one from that of the other.
        return JsonText::ReadMap(std::string("{") + (stamped ? R"("last_items_timestamp":"2026-03-04T05:06:07Z",)" : "")
            + R"("force_update_items":)" + (force ? "true" : "false")
            + R"(,"categories":[{"category_code":"c","name":"C","description":""}],)" + R"("original_items":[)" + items
            + "]}");
    }

    std::string storedItems()
    {
        // Reads through the facade's catalog, so it shows what was really stored. Each SKU is
        // followed by a blank, including the last.
        std::string text;
        for (const auto& sku : economy.GetCatalog()->GetAllItemSkus())
            text += sku + " ";
        return text;
    }
};

TEST_F(EconomyRequestsTest, EachFetchAnswersItsOwnCallerAndAForcedCatalogReplacesTheStoredOne)
{
    // Two recorders tell the callers apart: answering the first call must leave the second one
    // silent.
    auto first = outcomes();
    auto second = outcomes();
    economy.FetchCatalog(first);
    economy.FetchCatalog(second);
    ASSERT_EQ(service->calls.size(), 2u);
    service->succeed(service->calls[0], catalogAnswer({"a", "b"}, true));
    EXPECT_EQ(first->heard, "ok;");
    EXPECT_EQ(second->heard, "");
    EXPECT_EQ(storedItems(), "sku.a sku.b ");

    // A merge keeps what the answer leaves out; a forced answer does not; an unstamped one changes nothing.
    service->succeed(service->calls[1], catalogAnswer({"c"}, false));
    EXPECT_EQ(storedItems(), "sku.a sku.b sku.c ");
    economy.FetchCatalog(first);
    // The listener still hears success although the stored items stay the same, so "ok" alone does
    // not prove that anything was updated.
    service->succeed(service->calls[2], catalogAnswer({"d"}, false, false));
    EXPECT_EQ(storedItems(), "sku.a sku.b sku.c ");
    economy.FetchCatalog(first);
    service->succeed(service->calls[3], catalogAnswer({"c"}, true));
    EXPECT_EQ(storedItems(), "sku.c ");
    EXPECT_EQ(second->heard, "ok;");
    // Three successes, from the calls at index 0, 2 and 3; the call at index 1 reported to the
    // other recorder.
    EXPECT_EQ(first->heard, "ok;ok;ok;");

    economy.FetchCatalog(first);
    service->fail(service->calls[4], 503, "gateway down");
    EXPECT_EQ(first->heard, "ok;ok;ok;ServerCommunicationError gateway down;");
    warnings();
}

TEST_F(EconomyRequestsTest, ANewCatalogVersionFetchesTheCatalogAgain)
{
    auto listener = outcomes();
    // The answer differs only in its catalog version, so any extra fetch must come from that.
    const auto goodsAnswer = [](const char* version) {
        return JsonText::ReadMap(std::string(R"({"virtual_currency_config":{"codes":["coins","gems","stars"],)")
            + R"("singular_names":["Coin","Gem","Star"],"plural_names":["Coins","Gems","Stars"],)"
            + R"("number_of_virtual_currencies":3},"goods":[{"good_code":"g","name":"G","good_type":"custom"},)"
            + R"({"good_code":"b","name":"B","good_type":"booster"}],"catalog_version":")" + version + R"("})");
    };
    for (const char* version : {"v1", "v1", "v2"}) {
        economy.FetchCurrenciesAndGoods(listener);
        // The last call is picked right after the request, since an answer with a new version can
        // add a catalog call of its own behind it.
        service->succeed(service->calls.back(), goodsAnswer(version));
    }
    EXPECT_EQ(listener->heard, "ok;ok;ok;");
    // The single fetch belongs to the step from v1 to v2. The first version seen and its
    // repetition cause none.
    EXPECT_EQ(service->of("FetchItemCatalog").size(), 1u);
    EXPECT_EQ(storage.GetNumberOfCurrencies(), 3) << "the currencies are replaced even without a goods timestamp";
    EXPECT_TRUE(economy.GetGoods(std::nullopt).empty());
    warnings();
}

TEST_F(EconomyRequestsTest, IncentivesSendTheItemAndReportByTheServicesAnswer)
{
    auto item = std::make_shared<Item>();
    item->Sku = "sku.bonus";
    auto listener = outcomes();
    economy.PrepareIncentive(item, nullptr, listener);
    economy.PrepareIncentive(item, newJsonMap({{"k", "v"}}), listener);
    const auto& plain = service->calls[0].parameters;
    // A missing variant is sent as an explicit null, while missing extra data leaves its key out
    // entirely.
    EXPECT_EQ(JsonText::Write(plain), R"({"processor_sku":"sku.bonus","variant_code":null})");
    EXPECT_TRUE(service->calls[1].parameters->contains("x_data"));
    service->succeed(service->calls[0], newJsonMap({{"prepared", true}}));
    // A request that succeeds can still carry a refusal: "prepared" set to false is reported as an
    // error to the listener.
    service->succeed(service->calls[1], newJsonMap({{"prepared", false}}));
    EXPECT_EQ(listener->heard, "ok;PrepareIncentiveError Could not prepare the given incentive for the current user;");
    // A null item is the caller's mistake and is thrown at once; it does not go to the listener.
    EXPECT_THROW(economy.PrepareIncentive(nullptr, nullptr, listener), std::invalid_argument);

    listener->heard.clear();
    // The codes 428 and 422 mean that the incentive itself was refused; 500 is reported as a
    // communication error instead.
    for (const int32_t code : {428, 422, 500}) {
        economy.ApplyIncentive(item, nullptr, listener);
        service->fail(service->calls.back(), code, "no");
    }
    EXPECT_EQ(listener->heard, "ApplyIncentiveError no;ApplyIncentiveError no;ServerCommunicationError no;");
}

TEST_F(EconomyRequestsTest, ACouponIsRedeemedAsATransactionAndItsRefusalNamesWhy)
{
    config({});
    auto listener = outcomes();
    economy.ApplyCoupon("SPRING", listener);
    const auto call = service->calls[0];
    // A coupon has no operation of its own and travels as a virtual transaction with a coupon code
    // among its parameters.
    EXPECT_EQ(call.operation, "CreateVirtualTransaction");
    EXPECT_EQ(call.parameters->at("coupon_code").as<std::string>(), "SPRING");
    JsonMap answer = newJsonMap({{"player", playerBlock(150, 5)},
        {"virtual_transaction",
            JsonText::ReadMap(R"({"transaction_identifier":"C1","occurred_at":"2026-05-06T07:08:09Z",)"
                              R"("virtual_currency_adjustments":[50,0],"checkpoint":-1,"track":0})")}});
    service->succeed(call, answer);
    EXPECT_EQ(listener->heard, "coupon C1;");
    // 150 is the figure from the player block of the answer, which is where the stored balance
    // comes from.
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 150);

    listener->heard.clear();
    // The two "used" reasons share one error code. Any other reason falls back to an invalid
    // coupon, and so does a missing one.
    for (const char* reason : {"COUPON_CODE_USED_UP", "COUPON_CODE_USED_BY_PLAYER", "EXPIRED", ""}) {
        economy.ApplyCoupon("SPRING", listener);
        JsonMap data = newJsonMap();
        // The empty text stands for an answer without the key, not for a key with an empty value.
        if (*reason)
            data->set("error_reason", std::string(reason));
        service->fail(service->calls.back(), 422, "refused", data);
    }
    EXPECT_EQ(listener->heard,
        "AlreadyUsedCouponCodeError refused;AlreadyUsedCouponCodeError refused;"
        "InvalidCouponCodeError refused;InvalidCouponCodeError refused;");
}

TEST_F(EconomyRequestsTest, CustomAttributesKeepOnlyTheirTexts)
{
    auto listener = outcomes();
    economy.StoreCustomAttribute(std::nullopt, std::nullopt, "x", listener);
    // Both the missing group and the missing name are replaced by "default".
    EXPECT_EQ(JsonText::Write(service->calls[0].parameters), R"({"default":{"default":"x"}})");
    economy.FetchAllCustomAttributes(listener);
    EXPECT_TRUE(service->calls[1].parameters->empty());
    // Within blob only the text "Ann" is kept; the number and the nested map are dropped. The
    // entry odd is not a map and disappears completely.
    service->succeed(service->calls[1],
        JsonText::ReadMap(R"({"custom_attributes":{"blob":{"name":"Ann","level":3,"more":{}},"odd":4}})"));
    EXPECT_EQ(listener->heard, "blob:name=Ann,;");
    // This answers the earlier store request. Without a custom_attributes field the listener gets
    // a parse error, even though the request itself succeeded.
    service->succeed(service->calls[0], newJsonMap());
    EXPECT_EQ(listener->heard, "blob:name=Ann,;ParseError Missing Custom Attributes field in response.;");
    warnings();
}

TEST_F(EconomyRequestsTest, PlayerMessagesAreReadAndAcknowledgedOnTheDevice)
{
    platform::List<std::shared_ptr<PlayerMessage>> messages;
    // Messages a and b start out acknowledged, and c does not.
    for (const auto& [code, seen] : {std::pair{"a", true}, std::pair{"b", true}, std::pair{"c", false}}) {
        messages.push_back(std::make_shared<PlayerMessage>(std::string(code), PlayerMessageType::PlayerGift,
            platform::DateTime(2026, 1, 2), std::nullopt, std::nullopt, Snid::None, std::nullopt, std::nullopt,
            std::nullopt, seen, std::nullopt));
    }
    storage.SetPlayerMessages(messages);
    // Passing false leaves out the acknowledged messages, so only c is returned.
    ASSERT_EQ(economy.GetPlayerMessages(false).size(), 1u);
    EXPECT_TRUE(economy.HasUnacknowledgedPlayerMessages());
    EXPECT_EQ(AbstractRemoteService::GetAcknowledgePlayerMessageCodes(), "a,b");
    // An unknown code changes nothing and raises no error.
    economy.AcknowledgePlayerMessage("unknown");
    EXPECT_TRUE(economy.HasUnacknowledgedPlayerMessages());
    economy.AcknowledgePlayerMessage("c");
    EXPECT_FALSE(economy.HasUnacknowledgedPlayerMessages());
    // The newly acknowledged code joins the comma-separated list that the remote service reads
    // from storage.
    EXPECT_EQ(AbstractRemoteService::GetAcknowledgePlayerMessageCodes(), "a,b,c");
}

} // namespace
} // namespace economy
