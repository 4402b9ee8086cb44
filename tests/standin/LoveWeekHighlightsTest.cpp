#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "tests/standin/WireClient.h"
#include "tests/support/OpenMachine.h"

namespace standin {
namespace {

constexpr int64_t secondsPerDay = 86'400;

/// The love week's first day looks back on the player's own play, worked out by the server from the account.
class LoveWeekHighlightsTest : public StandInTest {
public:
    void SetUp() override
    {
        server.overrideTables(DataNode::parse(R"({"login": {"irka": {"player_love_week": {"enabled": "true"}}},
            "settings": {"levels": {"max_level": 1}}})"));
        client.logIn();
    }

    DataNode highlights() { return eventOf(client.act("get_player_love_data"), "player_love_data")["highlights"]; }

    /// The memories' values: the favourite machine, the biggest win and the year's spins.
    std::vector<std::string> figures()
    {
        std::vector<std::string> values;
        const DataNode shown = highlights();
        for (const DataNode& memory : shown["memories"].items())
            values.push_back(memory["value"].asString());
        return values;
    }

    int64_t spin(const std::string& machine, const std::string& force)
    {
        const int64_t before = server.credits();
        casino::openMachineForGood(server, machine);
        server.force(machine, force);
        client.act("slots_spin15", DataNode::object({{"game", machine}, {"flat_wager_amount", 2000}}));
        return server.credits() - before + 2000;
    }
};

TEST_F(LoveWeekHighlightsTest, TheHighlightsAreThePlayersOwnYear)
{
    const DataNode first = highlights();
    EXPECT_EQ(first["member_since"].asInt(), DateTime::fromUnixSeconds(static_cast<double>(server.now())).year());
    ASSERT_EQ(first["memories"].size(), 3);
    EXPECT_EQ(first["memories"][1]["title"].asString(), "plw_memory_biggest_win");
    EXPECT_EQ(first["memories"][2]["title"].asString(), "plw_memory_spins");
    std::string firstMachine;
    server.withPlayer([&](Player& player) { firstMachine = player.world.content.machines().members().front().first; });
    EXPECT_EQ(figures(), (std::vector<std::string>{firstMachine, "0", "0"}))
        << "Before any spin: a machine the client knows, and two figures of 0, which it leaves out.";

    spin("wow05", "loss");
    int64_t biggest = 0;
    for (const char* force : {"loss", "win", "loss", "win"})
        biggest = std::max(biggest, spin("orchard01", force));
    ASSERT_GT(biggest, 0);
    EXPECT_EQ(figures(), (std::vector<std::string>{"orchard01", platform::toText(biggest, "N0"), "5"}));

    // The spins are the last year's; the biggest win stays.
    server.advanceClock(200 * secondsPerDay);
    spin("wow05", "loss");
    EXPECT_EQ(figures()[2], "6");
    server.advanceClock(200 * secondsPerDay);
    EXPECT_EQ(figures(), (std::vector<std::string>{"orchard01", platform::toText(biggest, "N0"), "1"}));
}

// The client shows the figures it was last told whenever its dialog opens, so a spin's reply tells them again; with
// the week off, nothing is told.
TEST_F(LoveWeekHighlightsTest, ASpinTellsTheHighlightsAgainAsTheyStand)
{
    highlights();
    casino::openMachineForGood(server, "orchard01");
    for (int spins = 1; spins <= 2; ++spins) {
        server.force("orchard01", "loss");
        const DataNode reply =
            client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 2000}}));
        EXPECT_EQ(
            eventOf(reply, "player_love_data")["highlights"]["memories"][2]["value"].asString(), std::to_string(spins));
    }
}

TEST_F(LoveWeekHighlightsTest, ASpinTellsNoHighlightsOnceTheFirstDaysDialogIsSeenOrItsDayIsOver)
{
    highlights();
    casino::openMachineForGood(server, "orchard01");
    const auto spinTells = [&] {
        server.force("orchard01", "loss");
        const DataNode reply =
            client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 2000}}));
        return !eventOf(reply, "player_love_data").isNull();
    };
    ASSERT_TRUE(spinTells());

    // The client marks the first day's dialog as shown: the figures it has no longer matter to it.
    client.act("set_custom_player_field",
        DataNode::object({{"field_name", "player_love_week_last_day_seen_dialog"}, {"value", 0}}));
    EXPECT_FALSE(spinTells());

    // A mark of another week's day, cleared for a new week: the first day is not seen yet, until the day is over.
    client.act("set_custom_player_field",
        DataNode::object({{"field_name", "player_love_week_last_day_seen_dialog"}, {"value", -1}}));
    EXPECT_TRUE(spinTells());
    server.withPlayer([](Player& player) {
        DataNode& firstDay = player.state("player_love_week")["first_day"];
        firstDay = firstDay.asLong() - secondsPerDay;
    });
    EXPECT_FALSE(spinTells());
}

using LoveWeekOffTest = StandInTest;

TEST_F(LoveWeekOffTest, ASpinTellsNoHighlights)
{
    client.logIn();
    casino::openMachineForGood(server, "orchard01");
    server.force("orchard01", "loss");
    const DataNode reply =
        client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 2000}}));
    ASSERT_TRUE(reply["events"].size() > 0);
    EXPECT_TRUE(eventOf(reply, "player_love_data").isNull());
}

} // namespace
} // namespace standin
