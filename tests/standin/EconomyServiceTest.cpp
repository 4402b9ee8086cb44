#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "standin/backend/Economy.h"
#include "standin/core/Content.h"
#include "standin/core/Player.h"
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
    static DataNode transaction(
        const std::string& id, int64_t coins, const std::string& goodCode = {}, int64_t seconds = 0)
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

    /// The service grants the coins and the good under the identifier, and the client claims them with it.
    DataNode grant(const std::string& id, int64_t coins, const std::string& goodCode = {}, int64_t seconds = 0) const
    {
        DataNode claim = transaction(id, coins, goodCode, seconds);
        server.withPlayer([&](Player& player) { Economy::recordGrant(player, id, claim); });
        return claim;
    }

    /// What a transaction of the client's own moves, with the account as the service keeps it before and after.
    Answer refusedWithNothingMoved(const DataNode& sent) const
    {
        DataNode before;
        server.withPlayer([&](Player& player) { before = player.state("economy"); });
        const Answer answer = call("VirtualGoods/createTransaction", DataNode::object({{"transaction", sent}}));
        EXPECT_EQ(answer.status, 428) << sent.toText();
        EXPECT_EQ(answer.category, "428") << sent.toText();
        EXPECT_EQ(answer.data["player"]["balance"], before["balance"]) << sent.toText();
        server.withPlayer([&](Player& player) { EXPECT_EQ(player.state("economy"), before) << sent.toText(); });
        return answer;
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
    for (const Case& rejected : {Case{"forged digest", forged}, Case{"overdrawn", transaction("T3", -101)}})
        EXPECT_EQ(refusedWithNothingMoved(rejected.sent).data["player"]["balance"].toText(), "[100]") << rejected.name;
    EXPECT_EQ(coins(), 100);

    // In a batch, the entries before the first failure stand and the failure says it is final.
    const Answer batch = call("VirtualGoods/createTransaction",
        DataNode::object(
            {{"transactions", DataNode::array({grant("T4", 5), transaction("T5", -500), grant("T6", 7)})}}));
    ASSERT_EQ(batch.status, 200);
    ASSERT_EQ(batch.data["virtual_transactions"].size(), 2);
    EXPECT_TRUE(batch.data["virtual_transactions"][0]["ok"].asBool());
    EXPECT_TRUE(batch.data["virtual_transactions"][1]["permanent_failure"].asBool());
    EXPECT_EQ(batch.data["player"]["balance"].toText(), "[105]");
}

TEST_F(EconomyServiceTest, ATransactionOfTheClientsOwnSpendsWhatIsHeldAndAddsOnlyAGrantOfTheServices)
{
    call("VirtualGoods/createTransaction", DataNode::object({{"transaction", grant("T1", 100)}}));
    server.withPlayer([](Player& player) {
        Economy::recordGrant(player, "G1",
            DataNode::object({{"virtual_currency_adjustments", DataNode::array({50})},
                {"good_adjustments",
                    DataNode::array({DataNode::object({{"vip_pass", DataNode::object({{"qty", 1}})}})})}}));
    });
    // Each is well signed with the key that every client holds, and adds what the service never granted.
    DataNode namedTwice = transaction("G1", 50, "vip_pass");
    namedTwice["good_adjustments"].push(namedTwice["good_adjustments"][0]);
    namedTwice["virtual_transaction_receipt"] = digest("G1---2027-01-15T08:00:00Z---50---vip_pass,1,vip_pass,1");
    struct Case {
        const char* name;
        DataNode sent;
    };
    const Case refused[] = {
        {"a good granted once and named twice", namedTwice},
        {"coins under no grant", transaction("T2", 1'000'000)},
        {"a good under no grant", transaction("T3", 0, "vip_pass")},
        {"more coins than the grant", transaction("G1", 51)},
        {"a timed good that the grant does not time", transaction("G1", 50, "vip_pass", 60)},
        {"a good that the grant does not hold", transaction("G1", 50, "gold_pass")},
    };
    for (const Case& sent : refused)
        EXPECT_EQ(refusedWithNothingMoved(sent.sent).data["player"]["balance"].toText(), "[100]") << sent.name;

    // A spend of what is held stands, and the grant is claimed once.
    EXPECT_EQ(
        call("VirtualGoods/createTransaction", DataNode::object({{"transaction", transaction("T4", -100)}})).status,
        200);
    const Answer claimed =
        call("VirtualGoods/createTransaction", DataNode::object({{"transaction", transaction("G1", 50, "vip_pass")}}));
    ASSERT_EQ(claimed.status, 200);
    EXPECT_EQ(claimed.data["player"]["balance"].toText(), "[50]");
    EXPECT_EQ(claimed.data["player"]["inventory"]["vip_pass"].asLong(), 1);
    EXPECT_EQ(call("VirtualGoods/createTransaction", DataNode::object({{"transaction", transaction("G1", 50)}})).data,
        claimed.data)
        << "sent again, it is confirmed as before";
    EXPECT_EQ(coins(), 50);
}

// A purchase in the game's currencies is priced from the catalog times its quantity: a quantity so large that the
// price wraps round to a few coins is refused, not sold for them.
TEST_F(EconomyServiceTest, AQuantityThatWouldWrapThePriceRoundIsRefused)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"economy": {"catalog": {"override_items": [
        {"processor_sku": "vip_pass_pack", "virtual_purchase_available": true, "virtual_prices": [3],
         "virtual_currency_adjustments": [0], "good_adjustments": [{"vip_pass": 1}]}]}}}})"));
    call("VirtualGoods/createTransaction", DataNode::object({{"transaction", grant("T1", 100)}}));
    const auto purchase = [](const std::string& id, int64_t quantity) {
        const std::string at = "2027-01-15T08:00:00Z";
        return DataNode::object({{"transaction_identifier", id}, {"occurred_at", at},
            {"processor_sku", "vip_pass_pack"}, {"quantity", quantity}, {"virtual_currency_price_ordinal", 0},
            {"virtual_transaction_receipt", digest(id + "---" + at + "---vip_pass_pack")}});
    };
    // Three times this is 2^64 and 2.
    EXPECT_EQ(
        refusedWithNothingMoved(purchase("T2", 6'148'914'691'236'517'206)).data["player"]["balance"].toText(), "[100]");
    const Answer bought =
        call("VirtualGoods/createTransaction", DataNode::object({{"transaction", purchase("T3", 2)}}));
    ASSERT_EQ(bought.status, 200);
    EXPECT_EQ(bought.data["player"]["balance"].toText(), "[94]");
    EXPECT_EQ(bought.data["player"]["inventory"]["vip_pass"].asLong(), 2);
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
