#include "tests/standin/WireClient.h"

namespace standin {
namespace {

using MysteryGiftsTest = StandInTest;

TEST_F(MysteryGiftsTest, APresentPaysItsMultipleOfTheBetOnceItsSummaryIsSeen)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}, "mystery_gifts": {
        "enabled": true, "every": 1, "contents": [{"id": 7, "credits": 3, "weight": 1}]}}})"));
    client.logIn();
    const int64_t start = server.credits();
    server.force("orchard01", "loss");
    const DataNode outcome =
        eventOf(client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 3000}})),
            "slots_outcome");
    ASSERT_EQ(outcome["mystery_gifts"].size(), 1);
    const DataNode& gift = outcome["mystery_gifts"][0];
    EXPECT_EQ(gift["outcome_type"].asString(), "bonus_game");
    EXPECT_EQ(gift["outcomes"][0]["win_id"].asInt(), 7);
    EXPECT_EQ(server.credits(), start - 3000) << "Nothing is paid before the present is opened.";

    const std::string event = gift["event"].asString();
    for (const std::string& seen : {event, event, std::string("some_other_bonus")})
        client.act("bonus_game_summary_seen", DataNode::object({{"event", seen}}));
    EXPECT_EQ(server.credits(), start - 3000 + 3 * 3000);
}

TEST_F(MysteryGiftsTest, SpinsCarryNoPresentsUnlessSwitchedOn)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"mystery_gifts": {"every": 1}}})"));
    client.logIn();
    const DataNode outcome =
        eventOf(client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 3000}})),
            "slots_outcome");
    EXPECT_FALSE(outcome.has("mystery_gifts"));
}

} // namespace
} // namespace standin
