#include "standin/core/Content.h"
#include "standin/core/Player.h"
#include "tests/features/quests/TenNodePath.h"
#include "tests/standin/WireClient.h"
#include "tests/support/OpenMachine.h"

#include <functional>
#include <map>

namespace standin {
namespace {

class PathToRichesTest : public StandInTest {
public:
    void start(int inventory)
    {
        DataNode all = casino::testing_path::tables(inventory, startTime);
        all["settings"] = DataNode::parse(R"({"levels": {"max_level": 1},
            "mystery_gifts": {"enabled": true, "every": 1}})");
        server.overrideTables(all);
        client.logIn();
    }

    DataNode spinIn(const std::string& game, const std::string& force, int64_t wager = 3000)
    {
        casino::openMachineForGood(server, game);
        server.force(game, force);
        return client.act("slots_spin15", DataNode::object({{"game", game}, {"flat_wager_amount", wager}}));
    }

    /// The game's own path, on for a week from now, and the player logged in.
    void startTheDefaultPathForAWeek()
    {
        const Content content(options().contentFolder);
        DataNode tables = DataNode::parse(R"({"settings": {"levels": {"max_level": 1}},
            "login": {"irka": {"quest_path_to_riches": {"enabled": "true"}}}, "live_data": {
                "QUESTS_CURRENT_ACTIVE_QUEST": "path_to_riches", "QUESTS_ACTIVE_QUEST_START_DATE": 1}})");
        tables["login"]["quests"]["path_to_riches"] = content.table("login")["quests"]["path_to_riches"];
        tables["live_data"]["QUESTS_ACTIVE_QUEST_END_DATE"] = startTime + 7 * 86400;
        server.overrideTables(tables);
        client.logIn();
    }

    DataNode collectDailyBonus()
    {
        return client.act("collect_bonus", DataNode::object({{"bonus", "jxt_bonus"}, {"auto_collect", false}}));
    }

    DataNode stateOf(const char* feature) const
    {
        DataNode copy;
        server.withPlayer([&](Player& player) { copy = player.state(feature); });
        return copy;
    }

    int64_t field(const char* name) const
    {
        int64_t value = 0;
        server.withPlayer([&](Player& player) { value = player.record.get(name).asLong(); });
        return value;
    }
};

TEST_F(PathToRichesTest, EveryChallengeIsCountedAndEachAwardIsBookedWithItsMilestone)
{
    start(0);
    using Act = std::function<DataNode(PathToRichesTest&)>;
    const Act loss = [](PathToRichesTest& t) { return t.spinIn("orchard01", "loss"); };
    struct Step {
        const char* what;
        Act act;
        int done;
        // What the server's balances change by: credits, experience and VIP points.
        int64_t credits;
        int64_t experience;
        int64_t vip;
    };
    const Step steps[] = {
        {"a first spin", loss, 0, -3000, 3000, 0},
        {"a second spin, paid 5,000", loss, 1, -3000 + 5000, 3000, 0},
        {"a win in its machine, paid 500 XP", [](PathToRichesTest& t) { return t.spinIn("orchard01", "win"); }, 2, -1,
            3000 + 500, 0},
        {"a big win, paid 10 VIP points", [](PathToRichesTest& t) { return t.spinIn("orchard01", "big_win"); }, 3, -1,
            3000, 10},
        {"a bonus game", [](PathToRichesTest& t) { return t.spinIn("orchard01", "free_spins"); }, 4, -1, 3000, 0},
        {"a daily bonus, paid 10,000", [](PathToRichesTest& t) { return t.collectDailyBonus(); }, 5, -1, 0, 0},
        {"a jackpot", [](PathToRichesTest& t) { return t.spinIn("coffer01", "jackpot_multiplier"); }, 6, -1, -1, 0},
        {"a mystery gift, paid 1,000 XP", [](PathToRichesTest& t) { return t.spinIn("gen08", "loss"); }, 7, -3000,
            3000 + 1000, 0},
        {"bets of 1,000, paid 20,000", [](PathToRichesTest& t) { return t.spinIn("orchard01", "loss", 1000); }, 8,
            -1000 + 20000, 1000, 0},
    };
    for (const Step& step : steps) {
        const int64_t credits = server.credits();
        const int64_t experience = field("experience");
        const int64_t vip = field("vip_points");
        const DataNode reply = step.act(*this);
        const DataNode& state = stateOf("path_to_riches");
        EXPECT_EQ(state["inventory"].asInt(), step.done) << step.what;
        EXPECT_EQ(eventOf(reply, "quest_milestone_reward").isNull(), step.done == 0) << step.what;
        const DataNode bonus = eventOf(reply, "collect_bonus");
        const int64_t expected = bonus.isNull() ? step.credits : bonus["credits"].asLong() + 10000;
        if (expected != -1)
            EXPECT_EQ(server.credits() - credits, expected) << step.what;
        if (step.experience != -1)
            EXPECT_EQ(field("experience") - experience, step.experience) << step.what;
        EXPECT_EQ(field("vip_points") - vip, step.vip) << step.what;
    }
    EXPECT_EQ(stateOf("path_to_riches")["spins_since_start"].asInt(), 0) << "Each node counts afresh.";
    spinIn("orchard01", "loss");
    EXPECT_EQ(stateOf("path_to_riches")["spins_since_start"].asInt(), 1);
}

TEST_F(PathToRichesTest, AShorterDailyBonusWaitIsBookedWithItsNode)
{
    start(3);
    collectDailyBonus();
    const int64_t fullWait = stateOf("daily_bonus")["ready_at"].asLong() - startTime;
    ASSERT_GT(fullWait, 3600);
    spinIn("orchard01", "free_spins");
    EXPECT_EQ(stateOf("path_to_riches")["inventory"].asInt(), 4);
    EXPECT_LE(stateOf("daily_bonus")["ready_at"].asLong() - startTime, 3600);
}

TEST_F(PathToRichesTest, TheFinalWheelBooksTheBetsTimesItsMultiplierOnce)
{
    start(9);
    for (int spin = 0; spin < 4; ++spin)
        spinIn("orchard01", "loss");
    ASSERT_EQ(stateOf("path_to_riches")["inventory"].asInt(), 10);
    const int64_t credits = server.credits();
    const DataNode outcome = eventOf(client.act("quest_play_final_wheel_game"), "quests_outcome");
    const int64_t multiplier = outcome["extras"]["multiplier"].asLong();
    EXPECT_EQ(outcome["extras"]["total_progressive"].asLong(), 4 * 3000);
    EXPECT_GE(multiplier, 2);
    EXPECT_EQ(server.credits() - credits, 4 * 3000 * multiplier);
    EXPECT_TRUE(eventOf(client.act("quest_play_final_wheel_game"), "quests_outcome").isNull());
    EXPECT_EQ(server.credits() - credits, 4 * 3000 * multiplier) << "A second play is refused.";
}

// The wheel's multipliers rise along the path, so it waits for the path to end: all ten challenges done, or the
// event over with some of them done.
TEST_F(PathToRichesTest, TheFinalWheelIsPlayedOnlyOnceThePathEnds)
{
    start(9);
    spinIn("orchard01", "loss");
    ASSERT_EQ(stateOf("path_to_riches")["inventory"].asInt(), 9);
    const int64_t credits = server.credits();
    const DataNode early = client.act("quest_play_final_wheel_game");
    EXPECT_EQ(early["error"]["message"].asString(), "The final wheel waits for the path's end.");
    EXPECT_EQ(server.credits(), credits);

    server.advanceClock(7 * 86400);
    const DataNode outcome = eventOf(client.act("quest_play_final_wheel_game"), "quests_outcome");
    EXPECT_EQ(outcome["extras"]["total_progressive"].asLong(), 3000);
    EXPECT_EQ(server.credits() - credits, 3000 * outcome["extras"]["multiplier"].asLong());
}

// A new player collects the day's bonus before anything else, so the default path must not ask for another while the
// wait for it is still hours long: the node before a daily-bonus challenge shortens that wait.
TEST_F(PathToRichesTest, TheDefaultPathAsksForADailyBonusOnlyOnceItsWaitIsShort)
{
    startTheDefaultPathForAWeek();
    server.withPlayer([](Player& player) { player.addCredits(100'000'000); });
    collectDailyBonus();
    ASSERT_GT(stateOf("daily_bonus")["ready_at"].asLong() - startTime, 3600);

    std::string task;
    for (int spin = 0; spin < 1000; ++spin) {
        const DataNode state = stateOf("path_to_riches");
        const DataNode nodes = DataNode::parse(state["quest_path_to_riches"]["nodes"].asString("{}"));
        task = nodes["node_" + std::to_string(state["inventory"].asInt() + 1)]["challenge_task"].asString();
        if (task == "collect_daily_bonus" || task.empty())
            break;
        const std::map<std::string, const char*> forces{
            {"credits_won", "win"}, {"big_win", "big_win"}, {"bonus_games", "free_spins"}};
        spinIn("orchard01", forces.contains(task) ? forces.at(task) : "loss", 5000);
    }
    ASSERT_EQ(task, "collect_daily_bonus") << "The default path asks for a daily bonus.";
    EXPECT_LE(stateOf("daily_bonus")["ready_at"].asLong() - startTime, 3600)
        << "On node " << stateOf("path_to_riches")["inventory"].asInt() + 1;
}

// An account kept from before the path's nodes were put in another order stands part-way along the old one. It gets the
// path that the data now gives, keeps its place, its bets towards the final wheel and what it was paid, and keeps its
// count only where the node it stands on still asks for what was counted: 40 spins are not 40 coins bet.
TEST_F(PathToRichesTest, AnAccountPartWayAlongAPathThatTheDataReordersCountsOnlyWhatItsNodeNowAsks)
{
    // The default path as accounts kept it before its second to fourth nodes were reordered.
    const DataNode oldNodes = DataNode::parse(R"({
        "node_1": {"game_key": "any", "challenge_task": "spin", "challenge_amount": 10, "award_type": "credits", "award_amount": 10000},
        "node_2": {"game_key": "any", "challenge_task": "credits_won", "challenge_amount": 20000, "award_type": "xp", "award_amount": 500},
        "node_3": {"game_key": "any", "challenge_task": "credits_sunk", "challenge_amount": 250000, "award_type": "vip", "award_amount": 10},
        "node_4": {"game_key": "any", "challenge_task": "spin", "challenge_amount": 50, "award_type": "cooldown_timer", "award_amount": 3600}})");
    const Content content(options().contentFolder);
    const DataNode& path = content.table("login")["quests"]["path_to_riches"];
    DataNode tables = DataNode::parse(R"({"settings": {"levels": {"max_level": 1}},
        "login": {"irka": {"quest_path_to_riches": {"enabled": "true"}}}, "live_data": {
            "QUESTS_CURRENT_ACTIVE_QUEST": "path_to_riches", "QUESTS_ACTIVE_QUEST_START_DATE": 1}})");
    tables["login"]["quests"]["path_to_riches"] = path;
    tables["live_data"]["QUESTS_ACTIVE_QUEST_END_DATE"] = startTime + 7 * 86400;
    server.overrideTables(tables);
    client.logIn();

    struct Case {
        int inventory;
        const char* field;
        int64_t counted;
        // What the field holds after one spin of a loss at 5,000 on the path that the data gives now.
        const char* fieldAfter;
        int64_t after;
    };
    const Case cases[] = {
        {0, "spins_since_start", 6, "spins_since_start", 7}, // "Spin 10 times" both before and now
        {1, "total_earnings", 15000, "personal_progressive", 5000}, // was "Win 20,000", now "Bet 250,000"
        {2, "personal_progressive", 240000, "spins_since_start", 1}, // was "Bet 250,000", now "Spin 50 times"
        {3, "spins_since_start", 40, "total_earnings", 0}, // was "Spin 50 times", now "Win 20,000"
    };
    for (const Case& step : cases) {
        server.withPlayer([&](Player& player) {
            DataNode& kept = player.state("path_to_riches");
            kept = path;
            kept["quest_path_to_riches"]["nodes"] = oldNodes.toText();
            kept["inventory"] = step.inventory;
            kept["total_progressive"] = 300000;
            for (const char* field : {"spins_since_start", "total_earnings", "personal_progressive"})
                kept[field] = 0;
            kept[step.field] = step.counted;
        });
        const int64_t credits = server.credits();
        spinIn("orchard01", "loss", 5000);
        const DataNode state = stateOf("path_to_riches");
        const std::string shown = "standing on node " + std::to_string(step.inventory + 1);
        EXPECT_EQ(state["quest_path_to_riches"].toText(), path["quest_path_to_riches"].toText()) << shown;
        EXPECT_EQ(state["inventory"].asInt(), step.inventory) << shown;
        EXPECT_EQ(state[step.fieldAfter].asLong(), step.after) << shown;
        if (std::string(step.field) != step.fieldAfter)
            EXPECT_EQ(state[step.field].asLong(), 0) << shown << ": the count of what the node asked before";
        EXPECT_EQ(state["total_progressive"].asLong(), 305000) << shown;
        EXPECT_EQ(server.credits(), credits - 5000) << shown;
    }
}

// The default path's targets of coins are a level-1 player's work. A player whose run starts higher up, with bets up to
// a million a spin, meets them taken as many times over as their top bet is the first level's: 200 times at level 199.
// The sizing holds for the whole run, spin after spin, and an account whose run began before keeps its targets.
TEST_F(PathToRichesTest, APlayersCoinTargetsAreSizedToTheirBetsWhenTheirRunStarts)
{
    startTheDefaultPathForAWeek();
    const auto nodeOf = [](const DataNode& section, int number) {
        return DataNode::parse(
            section["quest_path_to_riches"]["nodes"].asString("{}"))["node_" + std::to_string(number)];
    };
    const DataNode firstLevels = stateOf("path_to_riches");
    ASSERT_EQ(nodeOf(firstLevels, 2)["challenge_amount"].asLong(), 250000);

    struct Case {
        int level;
        int64_t bet; // what node 2 asks, with node 4's and node 8's wins
        const char* betText;
        int64_t firstWin;
        int64_t secondWin;
    };
    const Case cases[] = {
        {1, 250000, "Bet 250,000 coins", 20000, 500000},
        {20, 2500000, "Bet 2,500,000 coins", 200000, 5000000}, // a top bet of 50,000
        {199, 50000000, "Bet 50,000,000 coins", 4000000, 100000000}, // a top bet of 1,000,000
    };
    for (const Case& step : cases) {
        server.withPlayer([&](Player& player) {
            player.record["level"] = step.level;
            player.state("path_to_riches") = DataNode();
            player.addCredits(200'000'000);
        });
        const DataNode login = client.logIn()["quests"]["path_to_riches"];
        const std::string shown = "at level " + std::to_string(step.level);
        ASSERT_FALSE(login.isNull()) << shown;
        EXPECT_FALSE(login.has("bet_scale")) << shown;
        EXPECT_EQ(nodeOf(login, 2)["challenge_amount"].asLong(), step.bet) << shown;
        EXPECT_EQ(nodeOf(login, 2)["challenge_desc"].asString(), step.betText) << shown;
        EXPECT_EQ(nodeOf(login, 4)["challenge_amount"].asLong(), step.firstWin) << shown;
        EXPECT_EQ(nodeOf(login, 4)["challenge_desc"].asString(), "Win {0} coins") << shown;
        EXPECT_EQ(nodeOf(login, 8)["challenge_amount"].asLong(), step.secondWin) << shown;
        for (int spinNode : {1, 3, 10})
            EXPECT_EQ(nodeOf(login, spinNode).toText(), nodeOf(firstLevels, spinNode).toText()) << shown;
        EXPECT_EQ(login["award_multipliers"].toText(), firstLevels["award_multipliers"].toText()) << shown;
    }

    // At level 199, on node 2: each million bet counts, and the path stays as it was sized.
    server.withPlayer([](Player& player) { player.state("path_to_riches")["inventory"] = 1; });
    spinIn("orchard01", "loss", 1000000);
    spinIn("orchard01", "loss", 1000000);
    EXPECT_EQ(stateOf("path_to_riches")["inventory"].asInt(), 1);
    EXPECT_EQ(stateOf("path_to_riches")["personal_progressive"].asLong(), 2000000);
    EXPECT_EQ(nodeOf(stateOf("path_to_riches"), 2)["challenge_amount"].asLong(), 50000000);

    // An account whose run began at level 1 keeps the targets it was given when it climbs: a million completes node 2.
    server.withPlayer([&](Player& player) {
        player.state("path_to_riches") = firstLevels;
        player.state("path_to_riches")["inventory"] = 1;
    });
    spinIn("orchard01", "loss", 1000000);
    EXPECT_EQ(stateOf("path_to_riches")["inventory"].asInt(), 2);
    EXPECT_EQ(nodeOf(stateOf("path_to_riches"), 2)["challenge_amount"].asLong(), 250000);
}

} // namespace
} // namespace standin
