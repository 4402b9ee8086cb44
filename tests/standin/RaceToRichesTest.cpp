#include "tests/standin/WireClient.h"

#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "standin/features/RaceToRiches.h"

namespace standin {
namespace {

class RaceToRichesTest : public StandInTest {
public:
    void serveRace(const std::string& rules = "")
    {
        server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1},
            "race_to_riches": {"spins_per_token": 2)"
            + rules + R"(}},
            "live_data": {"QUESTS_CURRENT_ACTIVE_QUEST": "race_to_riches", "QUESTS_ACTIVE_QUEST_START_DATE": 1,
                "QUESTS_ACTIVE_QUEST_END_DATE": )"
            + std::to_string(startTime + 86400) + "}}"));
    }

    DataNode spin()
    {
        server.force("orchard01", "loss");
        return client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 1000}}));
    }
};

TEST_F(RaceToRichesTest, PlayMovesTheTokenAndEachStopBooksWhatTheClientWillPay)
{
    serveRace();
    const DataNode file = client.get("/quests/quest_race_to_riches_data.dat").json();
    EXPECT_EQ(file["number_of_milestones"].asInt(), 10);
    const DataNode login = client.logIn();
    EXPECT_EQ(login["quests"]["race_to_riches"]["inventory"].asInt(), 0);

    EXPECT_TRUE(eventOf(spin(), "quest_milestone").isNull()) << "Two spins make a token.";
    int64_t credits = server.credits();
    DataNode reply = spin();
    EXPECT_EQ(eventOf(reply, "quest_milestone")["inventory"].asInt(), 1);
    EXPECT_EQ(eventOf(reply, "quest_milestone_reward")["credits"].asLong(), 5000);
    EXPECT_EQ(server.credits() - credits, 5000 - 1000);

    spin();
    spin();
    spin();
    reply = spin();
    ASSERT_EQ(eventOf(reply, "quest_milestone")["inventory"].asInt(), 3);
    EXPECT_EQ(eventOf(reply, "quest_milestone_reward")["credits"].asLong(), 30000);
    EXPECT_EQ(eventOf(reply, "quests_outcome")["outcomes"][0]["max_picks"].asInt(), 8);
    EXPECT_EQ(client.logIn()["quests"]["race_to_riches"]["inventory"].asInt(), 3);
}

TEST_F(RaceToRichesTest, TheRacesDailyBonusIsClaimedOnceAndMultipliedLikeEveryBonusOfTheRace)
{
    serveRace(R"(, "spins_per_token": 1, "data": {"rewards": [{"milestone": 1, "quest_reward_type": "daily_bonus"}]})");
    client.logIn();
    EXPECT_TRUE(eventOf(client.act("collect_bonus", DataNode::object({{"bonus", "bonus"}})), "collect_bonus").isNull())
        << "Nothing to claim before the stop.";
    spin();
    const int64_t credits = server.credits();
    const DataNode bonus =
        eventOf(client.act("collect_bonus", DataNode::object({{"bonus", "bonus"}})), "collect_bonus");
    EXPECT_EQ(server.credits() - credits, 3 * bonus["credits"].asLong())
        << "The event names the amount before the race's multiplier.";
    EXPECT_TRUE(eventOf(client.act("collect_bonus", DataNode::object({{"bonus", "bonus"}})), "collect_bonus").isNull());
}

TEST_F(RaceToRichesTest, AMysteryGiftStopDealsAGiftAtTheSpinsBetThatPaysOnceItsSummaryIsSeen)
{
    serveRace(
        R"(, "spins_per_token": 1, "data": {"rewards": [{"milestone": 1, "quest_reward_type": "mystery_gift"}]})");
    client.logIn();
    const int64_t before = server.credits();
    const DataNode reply = spin();
    EXPECT_EQ(server.credits(), before - 1000) << "Nothing is paid before the gift is opened.";
    EXPECT_EQ(eventOf(reply, "quest_milestone_reward")["credits"].asLong(), 0);
    const DataNode gift = eventOf(reply, "quests_outcome");
    ASSERT_EQ(gift["bonus_game"].asString(), "mystery_gift");
    EXPECT_FALSE(gift["outcomes"].items().empty());
    EXPECT_EQ(eventOf(reply, "pending_bonus_summary_id")["event"], gift["event"]);

    const auto seen = [&] {
        const int64_t credits = server.credits();
        client.act("bonus_game_summary_seen", DataNode::object({{"event", gift["event"]}}));
        return server.credits() - credits;
    };
    const int64_t paid = seen();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid % 1000, 0) << "A gift pays a multiple of the bet.";
    EXPECT_EQ(seen(), 0) << "A gift is paid once.";
}

TEST_F(RaceToRichesTest, APickGameHasTwelveEntriesEndsWhereTheClientStopsAndAnEndAwardOnlyWhenAllMajorsAreLit)
{
    client.logIn();
    for (int round = 0; round < 200; ++round) {
        int64_t paid = 0;
        DataNode outcome;
        server.withPlayer(
            [&](Player& player) { outcome = RaceToRiches::pickOutcome(player.world, 30000, paid)["outcomes"][0]; });
        const List<DataNode>& picks = outcome["picks"].items();
        ASSERT_EQ(picks.count() + outcome["reveals"].size(), 12);
        int majors = 0;
        for (int i = 0; i < picks.count(); ++i) {
            majors += picks[i]["group_code"].asString() == "dynamite" ? 1 : 0;
            if (i + 1 < picks.count())
                ASSERT_LT(majors, 3) << "The client stops at the last major.";
        }
        ASSERT_TRUE(majors == 3 || picks.count() == outcome["max_picks"].asInt());
        ASSERT_EQ(picks[0].has("jackpot_credits_awarded"), majors == 3);
        ASSERT_EQ(paid, 30000) << "The picks and the end award it pays make up the total either way.";
    }
}

TEST_F(RaceToRichesTest, WhatTheClientPaysForAPickGameFollowsItsShareOfTheTotal)
{
    EXPECT_EQ(RaceToRiches::paidFor(10000, {1, 2, 3}, 0, false), 10000) << "The last pick takes the rounding.";
    EXPECT_EQ(RaceToRiches::paidFor(10000, {1, 1}, 2, true), 10000);
    EXPECT_EQ(RaceToRiches::paidFor(10000, {1, 1}, 2, false), 5000) << "An end award that is not won is not paid.";
    EXPECT_EQ(RaceToRiches::paidFor(10000, {}, 0, false), 0);
}

TEST_F(RaceToRichesTest, AFriendStandsOnTheStopOfTheirOwnRaceOrElseWhereTheSettingsPutThem)
{
    client.logIn();
    server.withPlayer([](Player& player) { EXPECT_EQ(RaceToRiches::milestoneOf(player, "Ada Marsh"), 3); });
    serveRace(R"(, "spins_per_token": 1)");
    spin();
    server.withPlayer([](Player& player) { EXPECT_EQ(RaceToRiches::milestoneOf(player, "Ada Marsh"), 1); });
}

} // namespace
} // namespace standin
