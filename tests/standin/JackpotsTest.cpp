/*
 * Spins machines whose own result is forced to a loss, so that whatever a spin pays beyond its
 * wager comes from a progressive jackpot. The tables are overridden before the login to fix how
 * often jackpots are won and how fast they grow, which lets the tests expect exact credits.
 */
#include "tests/standin/WireClient.h"

namespace standin {
namespace {

using JackpotsTest = StandInTest;

TEST_F(JackpotsTest, AQualifyingSpinWinsTheGrownPoolAndResetsIt)
{
    // With "every" at 1 each qualifying spin wins, and the pool grows by 2 a second from 50,000. A
    // top level of 1 keeps levels gained by spinning out of the credit sums.
    server.overrideTables(DataNode::parse(R"({
        "global": {"progressive_jackpots": [{"key_name": "grand", "reset_value": 50000, "games": ["orchard01"]}]},
        "settings": {"levels": {"max_level": 1}, "jackpots": {"grand": {"every": 1, "growth_per_second": 2}}}})"));
    client.logIn();
    const auto total = [&] {
        const DataNode info = eventOf(client.act("get_progressive_jackpot_info"), "progressive_jackpot_info");
        return info["pool_data"].items()[0]["total"].asLong();
    };
    const auto spin = [&](int wager) {
        server.force("orchard01", "loss");
        const DataNode reply =
            client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", wager}}));
        return eventOf(reply, "progressive_jackpot_won");
    };
    EXPECT_EQ(total(), 50000);
    // Ten seconds at 2 a second bring the pool to 50,020.
    server.advanceClock(10);

    const int64_t before = server.credits();
    // A wager of 1,000 does not qualify and 3,000 does. The win is still 50,020, so the wagers
    // themselves add nothing to the pool.
    EXPECT_TRUE(spin(1000).isNull());
    EXPECT_EQ(spin(3000).get("credits").asLong(), 50020);
    // Both wagers are charged, 1,000 + 3,000, and the win is paid once.
    EXPECT_EQ(server.credits(), before - 4000 + 50020);
    EXPECT_EQ(total(), 50000);
}

// A tester's key for one of a machine's jackpots wins that one, below the bet that plays for them and with no other.
TEST_F(JackpotsTest, AForcedTierWinsItsJackpotAloneWhateverTheBet)
{
    // One chance in a thousand million all but rules out a win by luck, except for pjp_pool_7,
    // which each qualifying spin would win. Without growth the pools pay fixed amounts.
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1},
        "jackpots": {"every": 1000000000, "growth_per_second": 0, "pjp_pool_7": {"every": 1}}}})"));
    client.logIn();
    struct Case {
        int tier;
        const char* jackpot;
        int64_t credits;
    };
    for (const Case& each :
        {Case{2, "pjp_pool_7", 500'000}, Case{3, "pjp_pool_6", 5'000'000}, Case{4, "jxt_pool_1", 25'000'000}}) {
        SCOPED_TRACE(each.jackpot);
        server.force("million01", "loss");
        const int64_t before = server.credits();
        const DataNode reply = client.act("slots_spin15",
            DataNode::object({{"game", "million01"}, {"flat_wager_amount", 1000}, {"tier_id", each.tier}}));
        // Gathers every win in the reply, so that a second jackpot paid beside the forced one
        // would be counted.
        List<DataNode> won;
        for (const DataNode& event : reply["events"].items()) {
            if (event["type"].asString() == "progressive_jackpot_won")
                won.push_back(event);
        }
        ASSERT_EQ(won.count(), 1) << "The Minor, which wins every qualifying spin, is not won beside it.";
        EXPECT_EQ(won[0]["jackpot_key"].asString(), each.jackpot);
        EXPECT_EQ(won[0]["credits"].asLong(), each.credits);
        // The wager is charged even on a forced win: tier 2 leaves the player 500,000 - 1,000 =
        // 499,000 better off.
        EXPECT_EQ(server.credits(), before - 1000 + each.credits);
    }
}

} // namespace
} // namespace standin
