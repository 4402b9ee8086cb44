#include "standin/core/Calendar.h"
#include "platform/base/Files.h"
#include "tests/standin/WireClient.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int64_t day = 86'400;

TEST(CalendarTest, FindsTheRunOfARotationThatHoldsAMoment)
{
    const DataNode schedule = DataNode::parse(R"({"from": 1000, "rotation": [
        {"name": "a", "seconds": 100}, {"seconds": 50}, {"name": "b", "seconds": 10, "repeat": 3}]})");
    struct Case {
        int64_t time;
        const char* name;
        int64_t index;
        int64_t start;
    };
    // A turn is 100 + 50 + 3 x 10 = 180 seconds and five runs, the pause among them.
    const Case cases[] = {
        {999, "", 0, 0},
        {1000, "a", 0, 1000},
        {1099, "a", 0, 1000},
        {1100, "", 1, 1100},
        {1150, "b", 2, 1150},
        {1165, "b", 3, 1160},
        {1179, "b", 4, 1170},
        {1180, "a", 5, 1180},
        {1000 + 180 * 1000 + 155, "b", 5 * 1000 + 2, 1000 + 180 * 1000 + 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const Calendar::Window window = Calendar::windowAt(schedule, c.time);
        EXPECT_EQ(window.name, c.name);
        EXPECT_EQ(window.isOpen(), *c.name != 0);
        if (!window.isOpen())
            continue;
        EXPECT_EQ(window.index, c.index);
        EXPECT_EQ(window.start, c.start);
        EXPECT_TRUE(window.holds(c.time));
        EXPECT_FALSE(window.holds(window.end));
    }
    EXPECT_FALSE(Calendar::windowAt(DataNode::parse(R"({"rotation": []})"), 5000).isOpen());
    EXPECT_FALSE(Calendar::windowAt(DataNode::parse(R"({"rotation": [{"name": "a"}]})"), 5000).isOpen())
        << "An entry of no length is no run.";
}

TEST(CalendarTest, ReadsTheLengthsThatMoveTheClock)
{
    EXPECT_EQ(StandIn::secondsIn("8d"), 8 * day);
    EXPECT_EQ(StandIn::secondsIn("36h"), 36 * 3600);
    EXPECT_EQ(StandIn::secondsIn("90m"), 90 * 60);
    EXPECT_EQ(StandIn::secondsIn("600"), 600);
    for (const char* wrong : {"", "d", "-1d", "1w", "8 d", "99999999d"})
        EXPECT_FALSE(StandIn::secondsIn(wrong)) << wrong;
}

// The happy hour's deal runs for the calendar's hour, on the hour, and without the calendar never.
TEST_F(StandInTest, TheHappyHoursDealRunsForTheCalendarsHour)
{
    const auto window = [this] {
        const DataNode parameters = client.logIn()["braq"]["1"]["25"]["parameters"];
        return std::pair(
            parameters.get("happy_hour_sale_start_date").asLong(), parameters.get("happy_hour_sale_end_date").asLong());
    };
    using Window = std::pair<int64_t, int64_t>;
    const Window noWindow{0, 0};
    const Window theHour{startTime, startTime + 3600};
    EXPECT_EQ(window(), noWindow) << "The quiet tables have no calendar.";
    server.overrideTables(DataNode::parse(R"({"settings": {"calendar": {"enabled": true}}})"));
    // The schedule's hours count from its start, which the test's moment is a whole number of hours after.
    EXPECT_EQ(window(), theHour);
    server.overrideTables(DataNode::parse(R"({"settings": {"calendar": {"enabled": true, "happy_hour": {
        "from": 1767571200, "rotation": [{"seconds": 1800}, {"name": "happy_hour", "seconds": 1800}]}}}})"));
    EXPECT_EQ(window(), noWindow) << "Between two runs the deal has no window.";
}

TEST_F(StandInTest, OffersAnEventsMessageOfTheDayOnlyWhileTheEventRuns)
{
    const auto offered = [this](const std::string& key) {
        const DataNode login = client.logIn();
        for (const DataNode& message : login["motd"].items()) {
            if (message["key_name"].asString() == key)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(offered("motd_daily_race")) << "The quiet tables have no race.";
    EXPECT_FALSE(offered("robust_challenges")) << "Nor a calendar.";
    server.overrideTables(
        DataNode::parse(R"({"settings": {"daily_race": {"enabled": true}, "calendar": {"enabled": true}}})"));
    EXPECT_TRUE(offered("motd_daily_race"));
    EXPECT_TRUE(offered("robust_challenges"));
    EXPECT_TRUE(offered("daily_challenge")) << "The calendar's quest on the test's day.";
    EXPECT_FALSE(offered("jxt_path_to_riches"));
}

// The day's challenge is new each day, so its message tells it at the day's first start and not at each start after
// it: a player who came back four times in an afternoon was told the same challenge four times.
TEST_F(StandInTest, TellsTheDaysChallengeOnceADayHoweverOftenThePlayerComesBack)
{
    const auto offered = [this] {
        const DataNode login = client.logIn();
        return std::ranges::any_of(login["motd"].items(),
            [](const DataNode& message) { return message["key_name"].asString() == "daily_challenge"; });
    };
    server.overrideTables(DataNode::parse(R"({"settings": {"calendar": {"enabled": true}}})"));
    ASSERT_TRUE(offered()) << "The calendar's quest on the test's day.";
    client.act("motd_seen", DataNode::object({{"motd_key", "daily_challenge"}}));
    EXPECT_FALSE(offered()) << "Told already today.";
    server.advanceClock(3 * 3600);
    EXPECT_FALSE(offered()) << "Still the same day's challenge.";
    server.advanceClock(day);
    EXPECT_TRUE(offered()) << "The next day brings a challenge of its own.";
    client.act("motd_clear", DataNode::object({{"motd_key", "daily_challenge"}}));
    EXPECT_TRUE(offered()) << "A cleared message is told again.";
}

// A feature's introduction comes at the first return to the lobby, and a new player has often collected the daily
// bonus by then: once they have, it would explain what they have already done. The client holds the list of its
// login until it asks again, so the reply that marks the player's part brings a fresh one.
TEST_F(StandInTest, OffersAFeaturesIntroductionOnlyUntilThePlayerHasTakenPartInIt)
{
    const auto holds = [](const DataNode& list, const std::string& key) {
        return std::ranges::any_of(
            list.items(), [&](const DataNode& message) { return message["key_name"].asString() == key; });
    };
    const auto offered = [&](const std::string& key) {
        return holds(eventOf(client.act("motd_get_new_list"), "motd_new_list")["motd"], key);
    };
    server.overrideTables(DataNode::parse(R"({"settings": {"daily_race": {"enabled": true},
        "rewards": {"watch_to_earn": {"enabled": true, "reward_amount": 25000, "inventory": 3}}}})"));
    const DataNode login = client.logIn();
    EXPECT_TRUE(holds(login["motd"], "super_streak_motd"));
    EXPECT_TRUE(holds(login["motd"], "motd_daily_race"));
    EXPECT_TRUE(holds(login["motd"], "watch_to_earn"));

    const DataNode fresh =
        eventOf(client.act("collect_bonus", DataNode::object({{"bonus", "jxt_bonus"}})), "motd_new_list");
    ASSERT_TRUE(fresh.isObject()) << "The collect takes the super streak's introduction back.";
    EXPECT_FALSE(holds(fresh["motd"], "super_streak_motd"));
    EXPECT_TRUE(holds(fresh["motd"], "motd_daily_race")) << "Each feature keeps its own mark.";
    EXPECT_FALSE(offered("super_streak_motd"));
    EXPECT_TRUE(offered("watch_to_earn"));

    // A video watched from the lobby's button, before its introduction came, has told the player what it explains.
    const DataNode afterVideo =
        eventOf(client.act("w2e_stats", DataNode::object({{"statType", "completed"}})), "motd_new_list");
    ASSERT_TRUE(afterVideo.isObject()) << "The watched video takes the videos' introduction back.";
    EXPECT_FALSE(holds(afterVideo["motd"], "watch_to_earn"));
    EXPECT_TRUE(holds(afterVideo["motd"], "motd_daily_race"));
    EXPECT_FALSE(offered("watch_to_earn"));

    // The lobby has no board of the race, so its message is how the player hears of it: the bet that entered them
    // takes nothing back.
    const DataNode afterBet =
        eventOf(client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 1000}})),
            "motd_new_list");
    EXPECT_TRUE(afterBet.isNull());
    EXPECT_TRUE(offered("motd_daily_race"));
    EXPECT_TRUE(
        eventOf(client.act("motd_seen", DataNode::object({{"motd_key", "tournaments"}})), "motd_new_list").isNull())
        << "A list goes out unasked only when it takes an introduction back.";
}

/// The stand-in of ./run, started and stopped again on one folder of accounts, its clock moved ahead between lives.
class LiveCalendarTest : public StandInTest {
public:
    ~LiveCalendarTest() override { Files::removeFolder(folder); }

    /// Starts the server again, the clock moved ahead by `ahead` more, and logs the same player in.
    DataNode restart(int64_t ahead = 0)
    {
        live.reset();
        live.emplace(Options{.contentFolder = programFolder() + "/content",
            .dataFolder = folder,
            .seed = 1,
            .clock = [] { return startTime; },
            .clockAhead = ahead,
            .journalLength = 50});
        // The friends race slowly, so that the player's bets win the day.
        live->overrideTables(DataNode::parse(
            R"({"settings": {"levels": {"max_level": 1}, "daily_race": {"friend_scores": [3000, 1000]}}})"));
        client.port = live->port();
        return client.logIn();
    }

    void spin(int64_t wager = 2000)
    {
        live->force("orchard01", "loss");
        client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", wager}}));
    }

    DataNode liveData() const
    {
        return client.postForm("/basic_data", DataNode::object({{"lang", "english"}})).json()["live_data"];
    }

    DataNode questProgress() { return eventOf(client.act("quest_update"), "quests_update"); }

    DataNode campaignProgress()
    {
        return eventOf(
            client.act("challenge_campaign_progress", DataNode::object({{"experiment", "challenge_campaigns"}})),
            "challenge_campaign_progress");
    }

    std::string folder = Files::makeTemporaryFolder().value();
    std::optional<StandIn> live;
};

TEST_F(LiveCalendarTest, EventsRollOverAsTheClockMovesAcrossRestartsAndPayOnce)
{
    restart();
    const DataNode today = liveData();
    const int64_t questStart = today["QUESTS_ACTIVE_QUEST_START_DATE"].asLong();
    ASSERT_EQ(today["QUESTS_CURRENT_ACTIVE_QUEST"].asString(), "daily_challenge") << "The calendar's quest of the day.";
    EXPECT_LE(questStart, startTime);
    EXPECT_EQ(today["QUESTS_ACTIVE_QUEST_END_DATE"].asLong(), questStart + day);
    for (int i = 0; i < 3; ++i)
        spin();
    EXPECT_EQ(questProgress()["daily_challenge"]["spins_since_start"].asInt(), 3);
    EXPECT_EQ(campaignProgress()["types"].toText(), "[3]");

    // The next day: the day's race is over and won, a new day's challenge has begun, and the week's campaign goes on.
    const DataNode nextDay = restart(day);
    EXPECT_EQ(live->now(), startTime + day);
    const DataNode won = eventOf(client.act("leaderboard_update"), "leaderboard_winner");
    ASSERT_FALSE(won.isNull()) << "The player's 6,000 beat the friends' 3,000.";
    EXPECT_EQ(liveData()["QUESTS_ACTIVE_QUEST_START_DATE"].asLong(), questStart + day);
    EXPECT_EQ(nextDay["quests"]["daily_challenge"]["reset_counter"].asLong(), questStart + day);
    EXPECT_EQ(questProgress()["daily_challenge"]["spins_since_start"].asInt(), 0);
    EXPECT_EQ(campaignProgress()["types"].toText(), "[3]");
    const int64_t before = live->credits();
    client.act("leaderboard_claim_win", DataNode::object({{"event", won["event"]}}));
    EXPECT_EQ(live->credits(), before + won["credits"].asLong());

    // Once more, with the clock where it was left: the win is neither told nor paid again.
    restart();
    EXPECT_EQ(live->now(), startTime + day) << "The move of the clock is kept with the accounts.";
    EXPECT_TRUE(eventOf(client.act("leaderboard_update"), "leaderboard_winner").isNull());
    client.act("leaderboard_claim_win", DataNode::object({{"event", won["event"]}}));
    EXPECT_EQ(live->credits(), before + won["credits"].asLong());

    // A week on, the campaign's next run starts from its first mission.
    const DataNode nextWeek = restart(7 * day);
    const auto& campaigns = nextWeek["challenges"].items();
    const auto campaign = std::ranges::find_if(
        campaigns, [](const DataNode& entry) { return entry["experiment"].asString() == "challenge_campaigns"; });
    ASSERT_NE(campaign, campaigns.end());
    EXPECT_TRUE((*campaign)["enabled"].asBool());
    EXPECT_FALSE(campaign->has("schedule"));
    EXPECT_LE((*campaign)["start_time"].asLong(), startTime + 8 * day);
    EXPECT_GT((*campaign)["end_time"].asLong(), startTime + 8 * day);
    EXPECT_EQ(campaignProgress()["event_index"].asInt(), 0);
    EXPECT_EQ(campaignProgress()["types"].toText(), "[]");
    EXPECT_TRUE(live->received("refusal").empty());
}

} // namespace
} // namespace standin
