#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "standin/core/Content.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

class EconomyServiceTest : public StandInTest {
public:
    EconomyServiceTest() { client.logIn(); }

    struct Answer {
        int status = 0;
        std::string category;
        DataNode data;
    };

    /// Calls "Plugin/method" as the game does and reads the reply, a JSON string that holds the reply's text.
    Answer call(const std::string& pluginMethod, const DataNode& body, bool withToken = true) const
    {
        const WireClient::Reply reply =
            client.post("/gateway/" + pluginMethod, body.toText(), withToken ? "token " + client.token : "");
        Answer answer{.status = reply.status, .category = reply.headers.get("Error-Category").asString()};
        const DataNode outer = reply.json();
        EXPECT_TRUE(outer.isString()) << reply.body;
        answer.data = DataNode::parse(outer.asString());
        return answer;
    }

    static std::string digest(std::string_view receipt)
    {
        static const std::string key =
            readDataFile(programFolder() + "/content/Config/config.json")["economy_client_receipt_key"].asString();
        return toHex(hmacBytes(HashKind::Sha256, key, receipt));
    }

    /// A transaction as the client makes it: its adjustments and its digest over them.
    static DataNode grant(const std::string& id, int64_t coins, const std::string& goodCode = {}, int64_t seconds = 0)
    {
        DataNode goods = DataNode::array();
        std::string goodsPart;
        if (!goodCode.empty()) {
            DataNode terms = DataNode::object({{"qty", 1}});
            if (seconds > 0)
                terms["expiry_seconds"] = seconds;
            goods.push(DataNode::object({{goodCode, terms}}));
            goodsPart = goodCode + "," + std::to_string(seconds > 0 ? seconds : 1);
        }
        const std::string at = "2027-01-15T08:00:00Z";
        return DataNode::object({{"transaction_identifier", id}, {"occurred_at", at},
            {"virtual_currency_adjustments", DataNode::array({coins})}, {"good_adjustments", goods}, {"reason", "test"},
            {"virtual_transaction_receipt",
                digest(id + "---" + at + "---" + std::to_string(coins) + "---" + goodsPart)},
            {"checkpoint", 3}});
    }

    int64_t coins() const
    {
        return call("VirtualGoods/getUserState", DataNode::object()).data["player"]["balance"][0].asLong();
    }
};

TEST_F(EconomyServiceTest, StartupDataCarriesTheSignedGameConfigPlayerCurrenciesAndCatalog)
{
    const Answer startup = call("VirtualGoods/getStartupData", DataNode::object({{"checkpoint", 0}}));
    ASSERT_EQ(startup.status, 200);
    const DataNode& data = startup.data;

    // The game config is signed over its members in name order, as the client rebuilds them.
    std::string receipt;
    List<std::string> names;
    for (const auto& [name, value] : data["game_config"].members())
        names.push_back(name);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const DataNode& value = data["game_config"][name];
        receipt += (receipt.empty() ? "" : ",") + name + "," + (value.isString() ? value.asString() : value.toText());
    }
    EXPECT_EQ(data["game_config_signature"].asString(), digest(receipt));

    EXPECT_EQ(data["virtual_currency_config"]["codes"].toText(), R"(["coins"])");
    EXPECT_EQ(data["virtual_currency_config"]["number_of_virtual_currencies"].asInt(), 1);
    EXPECT_EQ(data["player"]["balance"].toText(), "[0]");
    EXPECT_EQ(data["player"]["balance_signature"].asString(), digest("0"));
    EXPECT_EQ(data["player"]["inventory_signature"].asString(), digest(""));
    EXPECT_EQ(data["serverTime"].asString(), "2027-01-15T08:00:00Z");
    ASSERT_GT(data["original_items"].size(), 0);
    for (const DataNode& item : data["original_items"].items())
        EXPECT_EQ(item["x_data"]["qpayments_grant_code"].asString(), item["processor_sku"].asString());

    const Answer catalog = call("VirtualGoods/getCatalog", DataNode::object());
    EXPECT_EQ(catalog.data["original_items"], data["original_items"]);
    EXPECT_EQ(catalog.data["last_items_timestamp"], data["last_items_timestamp"]);
    const Answer goods = call("VirtualGoods/getCurrenciesAndGoods", DataNode::object());
    EXPECT_EQ(goods.data["goods"], data["goods"]);
    EXPECT_EQ(goods.data["virtual_currency_config"], data["virtual_currency_config"]);
}

TEST_F(EconomyServiceTest, ATransactionIsCheckedAppliedOnceAndConfirmedWithTheServicesSignature)
{
    const Answer first = call("VirtualGoods/createTransaction",
        DataNode::object({{"transaction", grant("T1", 250, "vip_pass", 60)}, {"sessionToken", "x"}}));
    ASSERT_EQ(first.status, 200);
    const DataNode& confirmed = first.data["virtual_transaction"];
    EXPECT_EQ(confirmed["transaction_verification_signature"].asString(), digest("T1---250---vip_pass,60"));
    EXPECT_EQ(first.data["player"]["balance"].toText(), "[250]");
    EXPECT_EQ(first.data["player"]["balance_signature"].asString(), digest("250"));
    EXPECT_EQ(first.data["player"]["inventory"]["vip_pass"].asLong(), 1);
    EXPECT_EQ(first.data["player"]["inventory_expiries"]["vip_pass"].asString(), "2027-01-15T08:01:00Z");
    EXPECT_EQ(first.data["player"]["inventory_expiries_signature"].asString(), digest("vip_pass,2027-01-15T08:01:00Z"));

    // Sent again after a lost reply, it is confirmed alike and changes nothing.
    const Answer again = call("VirtualGoods/createTransaction", DataNode::object({{"transaction", grant("T1", 250)}}));
    EXPECT_EQ(again.data["virtual_transaction"], confirmed);
    EXPECT_EQ(coins(), 250);
}

TEST_F(EconomyServiceTest, ATransactionThatCannotStandIsRejectedForGoodWithTheServicesAccount)
{
    call("VirtualGoods/createTransaction", DataNode::object({{"transaction", grant("T1", 100)}}));
    DataNode forged = grant("T2", 1000);
    forged["virtual_transaction_receipt"] = digest("T2---2027-01-15T08:00:00Z---5---");
    struct Case {
        const char* name;
        DataNode sent;
    };
    for (const Case& rejected : {Case{"forged digest", forged}, Case{"overdrawn", grant("T3", -101)}}) {
        const Answer answer =
            call("VirtualGoods/createTransaction", DataNode::object({{"transaction", rejected.sent}}));
        EXPECT_EQ(answer.status, 428) << rejected.name;
        EXPECT_EQ(answer.category, "428") << rejected.name;
        EXPECT_EQ(answer.data["player"]["balance"].toText(), "[100]") << rejected.name;
    }
    EXPECT_EQ(coins(), 100);

    // In a batch, the entries before the first failure stand and the failure says it is final.
    const Answer batch = call("VirtualGoods/createTransaction",
        DataNode::object({{"transactions", DataNode::array({grant("T4", 5), grant("T5", -500), grant("T6", 7)})}}));
    ASSERT_EQ(batch.status, 200);
    ASSERT_EQ(batch.data["virtual_transactions"].size(), 2);
    EXPECT_TRUE(batch.data["virtual_transactions"][0]["ok"].asBool());
    EXPECT_TRUE(batch.data["virtual_transactions"][1]["permanent_failure"].asBool());
    EXPECT_EQ(batch.data["player"]["balance"].toText(), "[105]");
}

TEST_F(EconomyServiceTest, ACallWithoutAGoodTokenIsRefusedWithANumericCategory)
{
    const Answer answer = call("VirtualGoods/getUserState", DataNode::object(), false);
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.category, "401");
    EXPECT_FALSE(server.received("refusal").empty());
}

TEST_F(EconomyServiceTest, EventsCountsAndCountersAreKept)
{
    call("VirtualGoods/recordEvents",
        DataNode::object({{"events", DataNode::array({DataNode::object({{"event_type", "ScreenOn"}})})}}));
    ASSERT_EQ(server.received("economy_event").count(), 1);
    EXPECT_EQ(server.received("economy_event")[0]["event_type"].asString(), "ScreenOn");

    call("Track/logMultiCount",
        DataNode::object({{"overrideAppId", 5}, {"overrideSnid", 1}, {"qid", "q"}, {"clientId", 2},
            {"logs", DataNode::array({DataNode::object({{"counter", "a"}})})}}));
    ASSERT_EQ(server.received("economy_count").count(), 1);
    EXPECT_EQ(server.received("economy_count")[0]["counter"].asString(), "a");
    EXPECT_EQ(server.received("economy_count")[0]["qid"].asString(), "q");

    const Answer counters = call(
        "VirtualGoods/setPlayerCounters", DataNode::object({{"playerCounters", DataNode::object({{"spins", 4}})}}));
    EXPECT_EQ(counters.data["player_counters"]["spins"].asInt(), 4);
}

} // namespace
} // namespace standin
