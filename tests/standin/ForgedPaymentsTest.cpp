// Requests about money that the real game never sends: counts of credits that are not whole, receipts that the store
// never signed, and offers that the server never made. None moves more than the server itself would.

#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/Signatures.h"
#include "standin/core/Player.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

namespace standin {

namespace {

using testing::HasSubstr;

/// A plain account, which is no tester, on a server that keeps it in memory.
class ForgedPaymentsTest : public testing::Test {
protected:
    static constexpr int64_t startTime = StandInTest::startTime;

    explicit ForgedPaymentsTest(Testers testers = {})
        : server(optionsFor(std::move(testers)))
    {
        server.overrideTables(casino::quietTables());
        client.logIn();
    }

    static Options optionsFor(Testers testers)
    {
        Options options = StandInTest::options();
        options.testers = std::move(testers);
        return options;
    }

    /// The account as the server keeps it.
    DataNode account() const
    {
        DataNode record;
        server.withPlayer([&](Player& player) { record = player.record; });
        return record;
    }

    /// Buys the product through the store's server and has the payments back end validate it; gives the batch reply
    /// that announces the purchase.
    DataNode buyAndHear(const std::string& product)
    {
        const DataNode bought =
            client.callService("store/purchases", DataNode::object({{"product_id", product}}))["data"];
        const DataNode receipt = receiptOf(bought["purchase_data"].asString(), bought["signature"].asString(), product);
        const DataNode validated = client.callService("iap/v3/transactions", receipt);
        EXPECT_TRUE(validated["data"]["status"].asBool()) << validated.toText();
        return client.act("get_vip_status");
    }

    /// The same, giving the credits that the purchase's announcement brings.
    int64_t buy(const std::string& product)
    {
        return eventOf(buyAndHear(product), "popcorn_purchased")["credits"].asLong();
    }

    /// Says what the purchase of the package comes from, as the client does before the store's sheet.
    void prePay(const std::string& package, const DataNode& ref)
    {
        client.act("pre_payment", DataNode::object({{"package_name", package}, {"ref_str", ref}}));
    }

    /// A receipt as the device's store plug-in hands it over, for the back end to validate.
    static DataNode receiptOf(const std::string& record, const std::string& signature, const std::string& productId)
    {
        return DataNode::object({{"product_id", productId},
            {"transaction_identifier", DataNode::parse(record)["orderId"]}, {"receipt_data", record},
            {"receipt_signature", signature}, {"device", DataNode::object({{"os", "Android"}})}});
    }

    /// Sends the action and expects the protocol's error block, with nothing of the account changed.
    DataNode expectRefused(const std::string& type, const DataNode& properties)
    {
        const DataNode before = account();
        const DataNode reply = client.act(type, properties);
        EXPECT_EQ(reply["error"]["response"].asString(), "fail") << type << " " << properties.toText();
        EXPECT_FALSE(reply.has("events"));
        EXPECT_EQ(account().toText(), before.toText()) << type << " " << properties.toText();
        return reply;
    }

    StandIn server;
    WireClient client{server.port()};
};

/// A tester, whose developer actions and test purchases the server honours.
class TesterPaymentsTest : public ForgedPaymentsTest {
protected:
    TesterPaymentsTest()
        : ForgedPaymentsTest({.everyone = true})
    {
    }
};

TEST_F(ForgedPaymentsTest, ABetThatIsNotAWholeNumberOfCreditsIsRefusedAndCutToNothing)
{
    for (const char* wager : {"1000.5", "999.999", "\"1000\""}) {
        const DataNode properties =
            DataNode::parse(std::string(R"({"game": "orchard01", "flat_wager_amount": )") + wager + "}");
        EXPECT_THAT(
            expectRefused("slots_spin15", properties)["error"]["message"].asString(), HasSubstr("not a whole number"))
            << wager;
    }
    // A whole bet still plays.
    const DataNode reply =
        client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 1000}}));
    EXPECT_EQ(eventOf(reply, "slots_outcome")["wager"].asLong(), 1000) << reply.toText();
}

TEST_F(TesterPaymentsTest, ATestersCountOfCreditsOrPointsThatIsNotWholeIsRefused)
{
    const struct {
        const char* type;
        const char* field;
    } counts[] = {
        {"slots_spin_dev", "flat_wager_amount"},
        {"add_credits", "amount"},
        {"add_experience", "amount"},
        {"add_vip_points", "amount"},
        {"add_levels", "levels"},
    };
    for (const auto& count : counts) {
        const DataNode properties =
            DataNode::parse(std::string(R"({"game": "orchard01", ")") + count.field + R"(": 1000.5})");
        EXPECT_THAT(
            expectRefused(count.type, properties)["error"]["message"].asString(), HasSubstr("not a whole number"))
            << count.type;
    }
}

TEST_F(TesterPaymentsTest, ATestersTestPurchaseGetsTheBonusThatItNames)
{
    client.act("pre_payment",
        DataNode::object({{"package_name", "coins_5"}, {"ref_str", DataNode::object({{"bonus_percent", "30"}})}}));
    EXPECT_EQ(buy("example.luckyreels.coins_5"), 156'000);
}

TEST_F(ForgedPaymentsTest, AReceiptThatTheStoreDidNotSignGrantsNothing)
{
    const std::string product = "example.luckyreels.coins_5";
    const std::string record =
        DataNode::object({{"orderId", "GPA.forged"}, {"productId", product}, {"purchaseTime", startTime * 1000},
                             {"purchaseState", 0}, {"purchaseToken", "t"}})
            .toText();
    // Signed as the store once signed, with a key that every client carried, and with a key pair of the forger's own.
    const std::string forgeries[] = {
        toBase64(hmacBytes(HashKind::Sha256, "local-store-7f3a9c51e2b84d06", record)),
        toBase64(Signatures::sign(Signatures::newKeyPair().privateKey, record)),
    };
    for (const std::string& signature : forgeries) {
        const DataNode before = account();
        const DataNode answer = client.callService("iap/v3/transactions", receiptOf(record, signature, product));
        EXPECT_FALSE(answer["data"]["status"].asBool()) << answer.toText();
        EXPECT_EQ(answer["data"]["reason"].asString(), "invalid_signature");
        EXPECT_TRUE(eventOf(client.act("get_vip_status"), "popcorn_purchased").isNull());
        EXPECT_EQ(account()["credits"].asLong(), before["credits"].asLong());
        EXPECT_EQ(account()["features"]["purchases"].toText(), before["features"]["purchases"].toText());
    }
}

TEST_F(ForgedPaymentsTest, APurchaseThatTheStoreSignedIsGrantedOnce)
{
    const std::string product = "example.luckyreels.coins_5";
    const DataNode bought = client.callService("store/purchases", DataNode::object({{"product_id", product}}))["data"];
    const DataNode receipt = receiptOf(bought["purchase_data"].asString(), bought["signature"].asString(), product);
    const int64_t before = account()["credits"].asLong();
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(client.callService("iap/v3/transactions", receipt)["data"]["status"].asBool());
    EXPECT_EQ(eventOf(client.act("get_vip_status"), "popcorn_purchased")["credits"].asLong(), 120'000);
    EXPECT_EQ(account()["credits"].asLong(), before + 120'000);

    EXPECT_EQ(client.callService("store/purchases", DataNode::object({{"product_id", "example.nothing"}}))["statusCode"]
                  .asInt(),
        404);
}

TEST_F(ForgedPaymentsTest, APurchaseGetsOnlyABonusThatTheServerOffers)
{
    const struct {
        const char* what;
        int bonus;
        int sale;
        int64_t credits;
    } cases[] = {
        {"a bonus and a sale that nobody offers", 1000, 1000, 120'000},
        {"the sale that sells the package with a tenth more", 10, 0, 132'000},
        {"that sale with a share on top that it does not give", 10, 1000, 120'000},
        {"the package as it stands", 0, 0, 120'000},
    };
    for (const auto& bought : cases) {
        // A new player each time, since the VIP points of a purchase add their own bonus to the next.
        client = WireClient(server.port());
        client.password = bought.what;
        client.logIn();
        client.act("pre_payment",
            DataNode::object({{"package_name", "coins_5"},
                {"ref_str",
                    DataNode::object({{"bonus_percent", std::to_string(bought.bonus)},
                        {"buy_page_sale_bonus_pct", std::to_string(bought.sale)}})}}));
        const int64_t before = account()["credits"].asLong();
        EXPECT_EQ(buy("example.luckyreels.coins_5"), bought.credits) << bought.what;
        EXPECT_EQ(account()["credits"].asLong(), before + bought.credits) << bought.what;
    }
}

// The starter pack doubles its package while its ticker runs, as the client shows it: once its time is up, or for a
// player who has bought anything, the package comes as it stands.
TEST_F(ForgedPaymentsTest, TheStarterPacksBonusIsGrantedOnlyWhileItsOfferRuns)
{
    const struct {
        const char* what;
        int64_t secondsLater;
        bool hasPaid;
        int64_t credits;
    } cases[] = {
        {"a new player", 0, false, 240'000},
        {"the offer's last second", 259'199, false, 240'000},
        {"the offer over", 259'200, false, 120'000},
        {"a player who has paid", 0, true, 120'000},
    };
    for (const auto& bought : cases) {
        client = WireClient(server.port());
        client.password = std::string("starter ") + bought.what;
        client.logIn();
        server.advanceClock(bought.secondsLater);
        if (bought.hasPaid)
            server.withPlayer(
                [](Player& player) { player.state("purchases")["granted"]["earlier"] = "purchase_earlier"; });
        prePay("starter_pack", DataNode::object({{"bonus_percent", "100"}}));
        EXPECT_EQ(buy("example.luckyreels.starter_pack"), bought.credits) << bought.what;
    }
}

TEST_F(ForgedPaymentsTest, AnOrderOfTheStoresOlderFileIsSignedOnceAndOnlyAsTheStoreMadeIt)
{
    const std::string product = "example.luckyreels.coins_5";
    const auto ask = [this](const std::string& productId, const std::string& orderId, const std::string& token) {
        return client.callService("store/purchases",
            DataNode::object({{"product_id", productId}, {"order_id", orderId}, {"purchase_token", token},
                {"purchase_time", 1'700'000'000'000}}));
    };
    const DataNode signed_ = ask(product, "LOCAL.older-1", "t1")["data"];
    const DataNode record = DataNode::parse(signed_["purchase_data"].asString());
    EXPECT_EQ(record["orderId"].asString(), "LOCAL.older-1");
    EXPECT_EQ(record["purchaseToken"].asString(), "t1");
    EXPECT_EQ(record["purchaseTime"].asLong(), 1'700'000'000'000);
    EXPECT_EQ(ask(product, "LOCAL.older-1", "t2")["data"], signed_) << "signed once";
    const struct {
        const char* what;
        const char* product;
        const char* order;
        const char* token;
        int status;
    } refused[] = {
        {"the order as another product", "example.luckyreels.coins_10", "LOCAL.older-1", "t1", 400},
        {"an order that is not of the store's form", "example.luckyreels.coins_5", "GPA.forged", "t", 404},
        {"an older order without its token", "example.luckyreels.coins_5", "LOCAL.older-2", "", 404},
    };
    for (const auto& asked : refused)
        EXPECT_EQ(ask(asked.product, asked.order, asked.token)["statusCode"].asInt(), asked.status) << asked.what;

    // Its receipt validates, once.
    const DataNode receipt = receiptOf(signed_["purchase_data"].asString(), signed_["signature"].asString(), product);
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(client.callService("iap/v3/transactions", receipt)["data"]["status"].asBool());
    EXPECT_EQ(eventOf(client.act("get_vip_status"), "popcorn_purchased")["credits"].asLong(), 120'000);
}

TEST_F(ForgedPaymentsTest, TheSecondStoresPurchaseValidatesByTheStoresOwnRecordOfIt)
{
    const std::string product = "example.luckyreels.coins_5";
    const DataNode bought = client.callService("store/purchases", DataNode::object({{"product_id", product}}))["data"];
    const std::string orderId = DataNode::parse(bought["purchase_data"].asString())["orderId"].asString();
    // That store's device names its user and the order, and hands on no record or signature.
    const auto receipt = [&](const std::string& order) {
        return DataNode::object({{"product_id", product}, {"transaction_identifier", order}, {"receipt_data", ""},
            {"receipt_user_id", "local-0123456789abcdef"}, {"sandbox", true},
            {"device", DataNode::object({{"os", "Android"}})}});
    };
    const DataNode before = account();
    const DataNode forged = client.callService("iap/v3/transactions", receipt("LOCAL.never-made"))["data"];
    EXPECT_FALSE(forged["status"].asBool());
    EXPECT_EQ(forged["reason"].asString(), "invalid_signature");
    EXPECT_EQ(account()["credits"].asLong(), before["credits"].asLong());

    EXPECT_TRUE(client.callService("iap/v3/transactions", receipt(orderId))["data"]["status"].asBool());
    EXPECT_EQ(eventOf(client.act("get_vip_status"), "popcorn_purchased")["credits"].asLong(), 120'000);
    EXPECT_EQ(account()["credits"].asLong(), before["credits"].asLong() + 120'000);
}

TEST_F(ForgedPaymentsTest, ASalesBonusIsGrantedOnlyWhileTheSaleIsOn)
{
    // The sale of the login's deals that sells coins_5 with a tenth more, its window set for each case; the other
    // that does is off.
    const struct {
        const char* what;
        int64_t start;
        int64_t end;
        int64_t secondsToTheGrant;
        int64_t credits;
    } cases[] = {
        {"on", 1, startTime + 3600, 0, 132'000},
        {"from its first second", startTime, startTime + 3600, 0, 132'000},
        {"not yet begun", startTime + 1, startTime + 3600, 0, 120'000},
        {"over at its end", 1, startTime, 0, 120'000},
        {"over between the pre-payment and the grant", 1, startTime + 60, 120, 120'000},
    };
    int64_t waited = 0;
    for (const auto& sale : cases) {
        server.overrideTables(DataNode::parse(R"({"login": {"braq": {"1": {"52": {"enabled": false}, "42": {
            "parameters": {"popcorn_sale_start_date": )"
            + std::to_string(sale.start + waited) + R"(, "popcorn_sale_end_date": )" + std::to_string(sale.end + waited)
            + "}}}}}}"));
        client = WireClient(server.port());
        client.password = std::string("a sale ") + sale.what;
        client.logIn();
        client.act("pre_payment",
            DataNode::object({{"package_name", "coins_5"}, {"ref_str", DataNode::object({{"bonus_percent", "10"}})}}));
        server.advanceClock(sale.secondsToTheGrant);
        waited += sale.secondsToTheGrant;
        EXPECT_EQ(buy("example.luckyreels.coins_5"), sale.credits) << sale.what;
    }
}

// The wheel's spin buys its package again at a multiple, so only the spin of a wheel that a purchase offered is
// multiplied, once; otherwise the client's word that a purchase is a spin makes an ordinary purchase of it.
TEST_F(ForgedPaymentsTest, APurchaseIsMultipliedOnlyAsTheSpinOfAWheelThatAPurchaseOffered)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"postbuy_purchasemultiplier": {"enabled": "true"}}},
        "settings": {"purchase_multiplier": {"wedges": {"wedge_2x": {"weight": 0}, "wedge_3x": {"weight": 0},
            "wedge_5x": {"weight": 0}, "wedge_2x_b": {"weight": 0}, "wedge_4x": {"weight": 1}, "wedge_10x": {"weight": 0},
            "wedge_3x_b": {"weight": 0}, "wedge_6x": {"weight": 0}}}}})"));
    struct Bought {
        DataNode announced;
        int64_t gained = 0;
    };
    const auto buyCoins = [&](const char* isSpin) {
        prePay("coins_5", DataNode::object({{"is_multiplier_purchase", isSpin}}));
        const int64_t before = account()["credits"].asLong();
        Bought bought{eventOf(buyAndHear("example.luckyreels.coins_5"), "popcorn_purchased")};
        bought.gained = account()["credits"].asLong() - before;
        return bought;
    };
    const Bought unoffered = buyCoins("1");
    EXPECT_FALSE(unoffered.announced.has("win_id"));
    EXPECT_EQ(unoffered.gained, unoffered.announced["credits"].asLong());

    EXPECT_EQ(buyCoins("0").announced["trigger_feature"].asString(), "purchase_multiplier_wheel");
    const Bought spin = buyCoins("1");
    EXPECT_EQ(spin.announced["win_id"].asString(), "wedge_4x");
    EXPECT_EQ(spin.gained, 4 * spin.announced["credits"].asLong());

    const Bought again = buyCoins("1");
    EXPECT_FALSE(again.announced.has("win_id")) << "The wheel offered has been spun.";
    EXPECT_EQ(again.gained, again.announced["credits"].asLong());
}

// The fund's class names the purchase as the fund's, but only the fund's own package buys it: another, cheaper one
// under that class is an ordinary purchase, and the jar stays as it was.
TEST_F(ForgedPaymentsTest, TheRainyDayFundIsBoughtOnlyWithItsOwnPackage)
{
    server.overrideTables(DataNode::parse(R"({"login": {"braq": {"1": {"54": {"enabled": true}}}}})"));
    server.withPlayer([](Player& player) { player.state("rainy_day")["credits"] = 600'000; });
    const DataNode fundsClass = DataNode::object({{"class", "RainyDayPackage"}});

    prePay("coins_5", fundsClass);
    const DataNode cheaper = buyAndHear("example.luckyreels.coins_5");
    EXPECT_TRUE(eventOf(cheaper, "rainy_day_purchased").isNull());
    EXPECT_EQ(eventOf(cheaper, "popcorn_purchased")["credits"].asLong(), 120'000);
    EXPECT_EQ(account()["features"]["rainy_day"]["credits"].asLong(), 600'000);

    prePay("coins_10", fundsClass);
    EXPECT_EQ(eventOf(buyAndHear("example.luckyreels.coins_10"), "rainy_day_purchased")["credits"].asLong(), 600'000);
    EXPECT_EQ(account()["features"]["rainy_day"]["credits"].asLong(), 0);
}

} // namespace

} // namespace standin
