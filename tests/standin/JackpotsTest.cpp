#include "tests/standin/WireClient.h"

namespace standin {
namespace {

using JackpotsTest = StandInTest;

TEST_F(JackpotsTest, AQualifyingSpinWinsTheGrownPoolAndResetsIt)
{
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
    server.advanceClock(10);

    const int64_t before = server.credits();
    EXPECT_TRUE(spin(1000).isNull());
    EXPECT_EQ(spin(3000).get("credits").asLong(), 50020);
    EXPECT_EQ(server.credits(), before - 4000 + 50020);
    EXPECT_EQ(total(), 50000);
}

} // namespace
} // namespace standin
