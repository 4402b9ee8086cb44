/*
 * Buys one and the same package in several settings and checks what the purchase pays and which
 * event announces it. What the client wrote about the purchase beforehand decides its kind: a
 * payout of the rainy day fund, a spin of the multiplier wheel, or an ordinary purchase. The tests
 * write that note and the fund straight into the player's state, then follow the announced events
 * through the client's calls, including what a new login raises again.
 */
#include "standin/core/Player.h"
#include "standin/features/Purchases.h"
#include "standin/features/Vip.h"
#include "tests/standin/WireClient.h"

namespace standin {
namespace {

using AfterPurchaseTest = StandInTest;

/// Grants "coins_10" (260,000 coins) as the store would, with what the client wrote of the purchase.
DataNode buy(StandIn& server, const std::string& transaction, DataNode ref)
{
    // Stays as constructed when no event carries this transaction's name, so checks on its fields
    // then fail in the calling test.
    DataNode announced;
    server.withPlayer([&](Player& player) {
        // The note must be in place before the grant, which takes the kind of purchase from it. It
        // is stored under the package's key, so it has to be the same key as the one granted.
        player.state("purchases")["pre_payments"]["coins_10"] = std::move(ref);
        Purchases::grant(player, {.transactionId = transaction, .packageKey = "coins_10"});
        // The event is found by its name, made from the transaction id. The search does not stop
        // at a match, so with a repeated id the last event wins; tests give each purchase of a
        // player its own id.
        for (const DataNode& event : player.record.get("events").items()) {
            if (event["event"].asString() == "purchase_" + transaction)
                announced = event;
        }
    });
    return announced;
}

// Sets the fund directly, without the wagers that would otherwise have to fill it.
void setFund(StandIn& server, int64_t credits)
{
    server.withPlayer([credits](Player& player) { player.state("rainy_day")["credits"] = credits; });
}

TEST_F(AfterPurchaseTest, TheFundFillsByItsShareOfEachWagerUpToItsCap)
{
    // The low cap of 10,000 lets a few spins fill the fund.
    server.overrideTables(DataNode::parse(R"({"login": {"braq": {"1": {"54": {"enabled": true}}}},
        "settings": {"levels": {"max_level": 1}, "rainy_day": {"max_credits": 10000}}})"));
    client.logIn();
    const DataNode first = eventOf(client.act("get_rainy_day_data"), "rainy_day_data");
    EXPECT_EQ(first["current_credits"].asLong(), 0);
    EXPECT_EQ(first["rainy_day_package"].asString(), "coins_10");
    // A bet of 30,000 opens at level 15.
    server.withPlayer([](Player& player) { player.record["level"] = 15; });
    // Forces a loss before each spin and gives the fund's event from the reply, or a null node
    // when the spin raised none.
    const auto spin = [&](int wager) {
        server.force("orchard01", "loss");
        return eventOf(
            client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", wager}})),
            "rainy_day_data");
    };
    // A tenth of the wager goes into the fund: 3,000 of 30,000, which is 30 percent of the cap.
    const DataNode filled = spin(30'000);
    EXPECT_EQ(filled["current_credits"].asLong(), 3'000);
    EXPECT_EQ(filled["meter_percent"].asInt(), 30);
    spin(30'000);
    spin(30'000);
    // The fourth spin would bring the fund to 12,000, but the cap holds it at 10,000.
    EXPECT_EQ(spin(30'000)["current_credits"].asLong(), 10'000);
    EXPECT_TRUE(spin(30'000).isNull()) << "A full jar does not move.";
}

// The fund is paid in place of the package's 260,000 coins, not on top of them. The live event
// adds 50 percent and drops the fraction: 1,000,001 becomes 1,500,001.
TEST_F(AfterPurchaseTest, BuyingTheFundPaysItByItsRuleAndEmptiesIt)
{
    struct Case {
        const char* tables;
        int64_t fund;
        int64_t paid;
    };
    // Starts with a comma because it is joined on after the login object. Its time window is wide
    // enough to hold the test's clock.
    const std::string liveEvent = R"(, "live_data": {"RAINY_DAY_FUND_PERCENT_MORE": 50,
        "RAINY_DAY_FUND_PERCENT_MORE_START_TIME": 1, "RAINY_DAY_FUND_PERCENT_MORE_END_TIME": 2000000000})";
    const std::string deal = R"({"login": {"braq": {"1": {"54": {"enabled": true}}}}})";
    // The raw text leaves the outermost object open, so that the live data can follow as a second
    // key; the brace added at the end closes it.
    const std::string event = R"({"login": {"braq": {"1": {"54": {"enabled": true}}},
        "irka": {"rainy_day_percent_more": {"enabled": "true"}}})"
        + liveEvent + "}";
    const std::string experiment = R"({"login": {"irka": {"segmented_rainy_day_fund": {"enabled": "true"}}}})";
    // The cases point into the three strings above, which must outlive the loop. In the last case
    // 999 * 1.2 = 1198.8 is cut to 1,198.
    for (const auto& [tables, fund, paid] :
        {Case{deal.c_str(), 600'000, 600'000}, Case{event.c_str(), 1'000'001, 1'500'001},
            // The player's VIP level of Gold adds its 20 percent, truncated.
            Case{experiment.c_str(), 999, 1'198}}) {
        // A server for each case keeps the fund, the VIP points and the transaction id of one case
        // out of the next.
        StandIn fresh{options()};
        WireClient player{fresh.port()};
        fresh.overrideTables(DataNode::parse(tables));
        player.logIn();
        setFund(fresh, fund);
        if (std::string(tables) == experiment)
            fresh.withPlayer([](Player& account) { Vip::addPoints(account, 1'000); });
        // Read after the fund and the VIP points are set, so the difference is the purchase's
        // alone.
        const int64_t before = fresh.credits();
        const DataNode announced = buy(fresh, "t1", DataNode::object({{"class", "RainyDayPackage"}}));
        EXPECT_EQ(announced["type"].asString(), "rainy_day_purchased") << tables;
        EXPECT_EQ(announced["credits"].asLong(), paid) << tables;
        EXPECT_EQ(fresh.credits(), before + paid) << tables;
        EXPECT_EQ(announced["player_total_credits"].asLong(), fresh.credits());
        const DataNode emptied = eventOf(player.act("get_rainy_day_data"), "rainy_day_data");
        EXPECT_EQ(emptied["current_credits"].asLong(), 0);
    }
    server.overrideTables(DataNode::parse(deal));
    client.logIn();
    // Any other purchase of the same package is an ordinary one.
    setFund(server, 5'000);
    EXPECT_EQ(buy(server, "plain", DataNode::object())["type"].asString(), "popcorn_purchased");
}

TEST_F(AfterPurchaseTest, TheWheelsSpinPaysItsCreditsTimesTheWedgeAndASpinNotAcknowledgedIsSummedUp)
{
    // With every weight but one at 0, the wheel can stop only on wedge_4x.
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"postbuy_purchasemultiplier": {"enabled": "true"}}},
        "settings": {"purchase_multiplier": {"wedges": {"wedge_2x": {"weight": 0}, "wedge_3x": {"weight": 0},
            "wedge_5x": {"weight": 0}, "wedge_2x_b": {"weight": 0}, "wedge_4x": {"weight": 1}, "wedge_10x": {"weight": 0},
            "wedge_3x_b": {"weight": 0}, "wedge_6x": {"weight": 0}}}}})"));
    client.logIn();
    // An ordinary purchase brings the offer of a wheel and its eight values. It has no win_id yet,
    // because nothing has been spun.
    const DataNode offer = buy(server, "first", DataNode::object());
    EXPECT_EQ(offer["trigger_feature"].asString(), "purchase_multiplier_wheel");
    EXPECT_EQ(offer["wheel_values"].members().size(), 8u);
    EXPECT_EQ(offer["wheel_values"]["wedge_10x"].asLong(), 10);
    EXPECT_FALSE(offer.has("win_id"));
    client.act("accept_purchased_item", DataNode::object({{"event", offer["event"]}}));

    const int64_t before = server.credits();
    const DataNode spin = buy(server, "spin", DataNode::object({{"is_multiplier_purchase", "1"}}));
    EXPECT_EQ(spin["win_id"].asString(), "wedge_4x");
    // The purchase's own credits, with the VIP level that the first purchase brought, before the wedge.
    EXPECT_EQ(spin["credits"].asLong(), 312'000);
    // The announced credits are those before the wedge, 260,000 * 1.2 = 312,000, while the account
    // receives four times that, 1,248,000.
    EXPECT_EQ(server.credits(), before + 4 * 312'000);
    EXPECT_FALSE(spin.has("trigger_feature")) << "A spin offers no further wheel.";

    // The spin's announcement goes out, and the player leaves before acknowledging it.
    client.act("get_progressive_jackpot_info");
    // What the login raises comes with the session's first reply.
    const auto firstReplyAfterLogIn = [&] {
        client.logIn();
        return client.act("get_progressive_jackpot_info");
    };
    const DataNode summary = eventOf(firstReplyAfterLogIn(), "show_missed_purchase_multiplier_summary");
    EXPECT_EQ(summary["win_id"].asString(), "wedge_4x");
    // The summary carries the spin's own event name, so acknowledging that name below also settles
    // the summary.
    EXPECT_EQ(summary["event"].asString(), spin["event"].asString());
    EXPECT_EQ(summary["player_total_credits"].asLong(), server.credits());
    client.act("accept_purchased_item", DataNode::object({{"event", spin["event"]}}));
    // Logs in once more: after the acknowledgement, the same steps that raised the summary before
    // must raise nothing.
    EXPECT_TRUE(eventOf(firstReplyAfterLogIn(), "show_missed_purchase_multiplier_summary").isNull());
}

} // namespace
} // namespace standin
