#include "tests/standin/WireClient.h"

namespace standin {
namespace {

class RacesTest : public StandInTest {
public:
    void start(const std::string& settings)
    {
        server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}, )" + settings + "}}"));
        client.logIn();
    }

    DataNode spin(const std::string& force, int64_t wager = 2000)
    {
        server.force("orchard01", force);
        return client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", wager}}));
    }
};

TEST_F(RacesTest, TheDailyRaceScoresTheBetsAndItsWinnerIsPaidThePoolOnce)
{
    start(R"("daily_race": {"enabled": true, "seconds": 3600, "prize_base": 1000, "prize_percent": 10,
        "friend_scores": [3600, 1800, 0, 0, 0, 0, 0]})");
    spin("loss");
    spin("loss");
    server.advanceClock(1800);
    const DataNode race = eventOf(client.act("leaderboard_update"), "leaderboard_update");
    ASSERT_FALSE(race.isNull());
    EXPECT_TRUE(race["leaderboard_up"].asBool());
    EXPECT_EQ(race["players"].size(), 8);
    EXPECT_EQ(race["players"][0]["qid"].asString(), client.qid);
    EXPECT_EQ(race["players"][0]["score"].asLong(), 4000);
    EXPECT_EQ(race["players"][1]["score"].asLong(), 1800) << "Half the hour: half the friend's final score.";
    EXPECT_EQ(race["bucket_score"].asLong(), 1000 + (4000 + 1800 + 900) / 10);
    EXPECT_EQ(race["leaderboard_end_timestamp"].asLong() - std::stoll(race["leaderboard_timestamp"].asString()), 3600)
        << "The stamp is the race's start.";

    // At the end the friends reach 3,600 and 1,800: the player's 4,000 wins the pool of them all.
    server.advanceClock(1800);
    const int64_t before = server.credits();
    const DataNode reply = client.act("leaderboard_update");
    const DataNode won = eventOf(reply, "leaderboard_winner");
    ASSERT_FALSE(won.isNull());
    EXPECT_EQ(won["player_score"].asLong(), 4000);
    const int64_t pool = 1000 + (4000 + 3600 + 1800) / 10;
    EXPECT_EQ(won["credits"].asLong(), pool);
    EXPECT_EQ(eventOf(reply, "leaderboard_update")["last_winner"]["info"]["qid"].asString(), client.qid);
    EXPECT_EQ(server.credits(), before) << "Nothing is paid before the claim.";

    client.act("leaderboard_claim_win", DataNode::object({{"event", won["event"]}}));
    EXPECT_EQ(server.credits(), before + pool);
    client.act("leaderboard_claim_win", DataNode::object({{"event", won["event"]}}));
    EXPECT_EQ(server.credits(), before + pool) << "A second claim pays nothing.";
    EXPECT_TRUE(eventOf(client.act("leaderboard_update"), "leaderboard_winner").isNull());
}

// Friends given in bets race at the player's stake: before the first spin at the rules' first stake, then at the
// average bet of the race's spins, and in the next race, until its first spin, at the last race's average. A few
// large bets lose to them, and enough spins at a small bet win.
TEST_F(RacesTest, FriendsGivenInBetsRaceAtThePlayersStake)
{
    start(R"("daily_race": {"enabled": true, "seconds": 3600, "prize_base": 1000, "prize_percent": 10,
        "first_stake": 500, "friend_bets": [6, 3, 0, 0, 0, 0, 0]})");
    const auto leader = [](const DataNode& reply) {
        return eventOf(reply, "leaderboard_update")["players"][1]["score"].asLong();
    };
    server.advanceClock(1800);
    EXPECT_EQ(leader(client.act("leaderboard_update")), 6 * 500 / 2) << "Half the race, at the first stake.";
    spin("loss", 1000);
    spin("loss", 3000);
    EXPECT_EQ(leader(client.act("leaderboard_update")), 6 * 2000 / 2) << "Half the race, at the average bet.";

    server.advanceClock(1800);
    const DataNode lost = client.act("leaderboard_update");
    EXPECT_TRUE(eventOf(lost, "leaderboard_winner").isNull()) << "Two bets won against a friend who bets six.";
    EXPECT_NE(eventOf(lost, "leaderboard_update")["last_winner"]["info"]["qid"].asString(), client.qid);

    server.advanceClock(1800);
    EXPECT_EQ(leader(client.act("leaderboard_update")), 6 * 2000 / 2) << "Before a spin, the last race's stake.";
    for (int i = 0; i < 7; ++i)
        spin("loss", 1000);
    server.advanceClock(1800);
    const DataNode won = eventOf(client.act("leaderboard_update"), "leaderboard_winner");
    ASSERT_FALSE(won.isNull()) << "Seven bets lost to a friend who bets six.";
    EXPECT_EQ(won["player_score"].asLong(), 7000);
    EXPECT_EQ(won["credits"].asLong(), 1000 + (7000 + 6000 + 3000) / 10);
}

TEST_F(RacesTest, ARaceThatAFriendWinsNamesTheFriendAndPaysNothing)
{
    start(R"("daily_race": {"enabled": true, "seconds": 3600, "prize_base": 1000, "prize_percent": 10,
        "friend_scores": [9000, 0, 0, 0, 0, 0, 0]})");
    spin("loss");
    server.advanceClock(3600);
    const DataNode reply = client.act("leaderboard_update");
    EXPECT_TRUE(eventOf(reply, "leaderboard_winner").isNull());
    const DataNode winner = eventOf(reply, "leaderboard_update")["last_winner"]["info"];
    EXPECT_EQ(winner["score"].asLong(), 9000);
    EXPECT_NE(winner["qid"].asString(), client.qid);
}

// Two races won before either is claimed both wait, each login tells of them again, and each claim pays its own; a
// claim of a win paid already pays nothing and leaves the spin batched with it to be played, where it was refused
// with the whole batch.
TEST_F(RacesTest, EveryWinWaitsForItsClaimAcrossLoginsAndAClaimOfNoneLeavesItsBatchApplied)
{
    start(R"("daily_race": {"enabled": true, "seconds": 3600, "prize_base": 1000, "prize_percent": 10,
        "friend_scores": [100, 0, 0, 0, 0, 0, 0]})");
    List<std::string> wins;
    for (int race = 0; race < 2; ++race) {
        spin("loss");
        server.advanceClock(3600);
        const DataNode won = eventOf(client.act("leaderboard_update"), "leaderboard_winner");
        ASSERT_FALSE(won.isNull()) << "race " << race;
        wins.push_back(won["event"].asString());
    }
    ASSERT_NE(wins[0], wins[1]);

    client.logIn();
    List<std::string> told;
    const DataNode afterLogin = client.act("leaderboard_update");
    for (const DataNode& event : afterLogin["events"].items()) {
        if (event["type"].asString() == "leaderboard_winner")
            told.push_back(event["event"].asString());
    }
    EXPECT_EQ(told, wins) << "The login tells of both wins, oldest first.";

    const int64_t before = server.credits();
    const int64_t pool = 1000 + (2000 + 100) / 10;
    for (const std::string& win : wins)
        client.act("leaderboard_claim_win", DataNode::object({{"event", win}}));
    EXPECT_EQ(server.credits(), before + 2 * pool);

    server.force("orchard01", "loss");
    const DataNode actions = DataNode::array({DataNode::object({{"type", "leaderboard_claim_win"}, {"event", wins[0]}}),
        DataNode::object({{"type", "slots_spin15"}, {"game", "orchard01"}, {"flat_wager_amount", 2000}})});
    const DataNode reply = client.postForm("/game.php", client.batchForm(actions)).json();
    EXPECT_FALSE(eventOf(reply, "slots_outcome").isNull()) << reply.toText();
    EXPECT_EQ(server.credits(), before + 2 * pool - 2000) << "The spin is played and the claim pays nothing.";
    client.logIn();
    EXPECT_TRUE(eventOf(client.act("leaderboard_update"), "leaderboard_winner").isNull()) << "Nothing waits.";
}

TEST_F(RacesTest, AMachinesTournamentRanksTheWinsAndPaysEachPlaceItsShareOnce)
{
    start(R"("tournaments": {"enabled": true, "seconds": 3600, "prize_base": 10000, "prize_percent": 10,
        "shares": [50, 30, 20], "rival_scores": [8000, 6000, 1000, 0, 0, 0, 0]})");
    const DataNode first = eventOf(
        client.act("get_race_tournament_update", DataNode::object({{"wager", 1000}, {"game_key", "orchard01"}})),
        "race_tournament_update");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first["players"].asInt(), 8);
    EXPECT_EQ(first["position"].asInt(), 8) << "No score yet: last.";
    EXPECT_EQ(first["seconds_left"].asLong(), 3600 - startTime % 3600);
    EXPECT_EQ(first["players_near_rank"].size(), 3);
    EXPECT_EQ(first["players_near_rank"][2]["player_id"].asString(), client.qid);
    EXPECT_EQ(first["players_near_rank"][2]["position"].asInt(), 8);

    const DataNode spun = spin("win");
    const DataNode update = eventOf(spun, "race_tournament_update");
    ASSERT_FALSE(update.isNull()) << "A spin in the machine sends the standing.";
    const int64_t score = update["players_near_rank"][0]["player_id"].asString() == client.qid
        ? update["players_near_rank"][0]["credits"].asLong()
        : update["players_near_rank"][1]["credits"].asLong();
    EXPECT_GT(score, 0);
    EXPECT_EQ(update["leaders"].size(), 3);

    // At the round's end the rivals have 8,000, 6,000 and 1,000: the player's place decides the share.
    server.advanceClock(3600);
    const int64_t before = server.credits();
    const DataNode reply = client.act("get_race_tournament_shout");
    const DataNode won = eventOf(reply, "race_tournament_won");
    ASSERT_FALSE(won.isNull()) << "Any batch after the round's end brings its award.";
    const DataNode next = eventOf(reply, "race_tournament_update");
    ASSERT_FALSE(next.isNull()) << "The machine being played shows its new round at once.";
    EXPECT_EQ(next["seconds_left"].asLong(), 3600 - startTime % 3600);
    EXPECT_EQ(next["position"].asInt(), 8);
    const int64_t pool = 10000 + (score + 8000 + 6000 + 1000) / 10;
    const List<int64_t> scores = {8000, 6000, 1000};
    int place = 0;
    for (const int64_t rival : scores)
        place += rival >= score ? 1 : 0;
    ASSERT_LT(place, 3) << "The forced win is among the top three.";
    const int64_t shares[] = {50, 30, 20};
    EXPECT_EQ(won["credits"].asLong(), pool * shares[place] / 100);
    ASSERT_EQ(won["winners"].size(), 3);
    EXPECT_EQ(won["winners"][place]["player_id"].asString(), client.qid);
    EXPECT_EQ(won["winners"][0]["credits_won"].asLong(), pool * 50 / 100);

    // A game closed on the award's dialog has claimed nothing: the next session is told of it again, once.
    client.logIn();
    const DataNode again = eventOf(client.act("get_race_tournament_shout"), "race_tournament_won");
    ASSERT_FALSE(again.isNull()) << "An award left unclaimed is announced with the next session.";
    EXPECT_EQ(again["event"].asString(), won["event"].asString());
    EXPECT_EQ(again["credits"].asLong(), won["credits"].asLong());
    EXPECT_EQ(again["winners"], won["winners"]);
    EXPECT_EQ(server.credits(), before) << "Announcing pays nothing.";

    client.act("claim_race_tournament_award", DataNode::object({{"event", won["event"]}}));
    EXPECT_EQ(server.credits(), before + won["credits"].asLong());
    client.logIn();
    EXPECT_TRUE(eventOf(client.act("get_race_tournament_shout"), "race_tournament_won").isNull())
        << "A claimed award is not announced again.";
    client.act("claim_race_tournament_award", DataNode::object({{"event", won["event"]}}));
    EXPECT_EQ(server.credits(), before + won["credits"].asLong()) << "A second claim pays nothing.";
}

// Rivals given in bets play at the player's stake: at the bet the client asks with until the first spin, then at the
// average bet of the round's spins, so that a round's win takes a place by its size against the bet and not by the bet.
TEST_F(RacesTest, RivalsGivenInBetsPlayAtThePlayersStakeAndAWinSmallForItPaysNothing)
{
    start(R"("tournaments": {"enabled": true, "seconds": 3600, "prize_base": 10000, "prize_percent": 10,
        "shares": [50, 30, 20], "rival_bets": [400, 200, 100, 0, 0, 0, 0]})");
    const auto leader = [](const DataNode& update) { return update["leaders"][0]["credits"].asLong(); };
    server.advanceClock(1800 - startTime % 3600);
    const DataNode asked =
        eventOf(client.act("get_race_tournament_update", DataNode::object({{"wager", 500}, {"game_key", "orchard01"}})),
            "race_tournament_update");
    ASSERT_FALSE(asked.isNull());
    EXPECT_EQ(leader(asked), 400 * 500 / 2) << "Half the round, at the asked bet.";

    spin("loss", 1000);
    spin("loss", 3000);
    const DataNode spun =
        eventOf(client.act("get_race_tournament_update", DataNode::object({{"wager", 500}, {"game_key", "orchard01"}})),
            "race_tournament_update");
    EXPECT_EQ(leader(spun), 400 * 2000 / 2) << "Half the round, at the average of the bets played.";

    const DataNode won = eventOf(spin("win", 2000), "race_tournament_update");
    int64_t score = 0;
    for (const DataNode& row : won["players_near_rank"].items())
        score = row["player_id"].asString() == client.qid ? row["credits"].asLong() : score;
    ASSERT_GT(score, 0);
    ASSERT_LT(score, 100 * 2000) << "The forced win is to fall short of the third rival.";
    server.advanceClock(3600);
    EXPECT_TRUE(eventOf(client.act("get_race_tournament_shout"), "race_tournament_won").isNull())
        << "A win under a hundred bets took a place against rivals who end with a hundred and more.";
}

// Before a round's first spin the rivals play at the player's last bet, on another machine or in an earlier round,
// and not at the smallest bet that the client asks with: else the rows would leap at the first spin.
TEST_F(RacesTest, RivalsPlayAtThePlayersLastBetUntilTheRoundsFirstSpin)
{
    start(R"("tournaments": {"enabled": true, "seconds": 3600, "prize_base": 10000, "prize_percent": 10,
        "shares": [50, 30, 20], "rival_bets": [400, 200, 100, 0, 0, 0, 0]})");
    const auto leaderOn = [this](const std::string& game) {
        const DataNode update =
            eventOf(client.act("get_race_tournament_update", DataNode::object({{"wager", 500}, {"game_key", game}})),
                "race_tournament_update");
        return update["leaders"][0]["credits"].asLong();
    };
    server.advanceClock(1800 - startTime % 3600);
    ASSERT_EQ(leaderOn("orchard01"), 400 * 500 / 2) << "A player who never spun is met at the asked bet.";
    spin("loss", 3000);
    EXPECT_EQ(leaderOn("candy01"), 400 * 3000 / 2) << "Another machine's round starts at the bet last played.";
    server.advanceClock(3600);
    EXPECT_EQ(leaderOn("orchard01"), 400 * 3000 / 2) << "The next round starts at the bet last played.";
}

// Each standing redraws the rows beside the reels with a fade, so a spin sends one only when it changed what the
// rows tell of the player, their score or their place; else once the rules' seconds have passed since the last.
TEST_F(RacesTest, ASpinSendsTheStandingOnlyWhenItMovedThePlayerOrItsTimeHasCome)
{
    // One rival, who climbs a thousand a second from the round's start.
    start(R"("tournaments": {"enabled": true, "seconds": 3600, "prize_base": 10000, "prize_percent": 10,
        "shares": [50, 30, 20], "rival_scores": [3600000, 0, 0, 0, 0, 0, 0], "update_seconds": 30})");
    server.advanceClock(3600 - startTime % 3600);
    const auto standing = [this](const std::string& force) { return eventOf(spin(force), "race_tournament_update"); };
    const DataNode asked = eventOf(
        client.act("get_race_tournament_update", DataNode::object({{"wager", 2000}, {"game_key", "orchard01"}})),
        "race_tournament_update");
    ASSERT_FALSE(asked.isNull()) << "Asking always answers.";
    EXPECT_EQ(asked["position"].asInt(), 8);
    EXPECT_TRUE(standing("loss").isNull()) << "A loss that moves nobody.";

    const DataNode won = standing("win");
    ASSERT_FALSE(won.isNull()) << "A win changes the player's score.";
    ASSERT_EQ(won["position"].asInt(), 1) << "The rival has not started: the win takes the lead.";
    const int64_t score = won["leaders"][0]["credits"].asLong();
    EXPECT_TRUE(standing("loss").isNull());

    const int64_t passing = score / 1000 + 1;
    ASSERT_LT(passing, 30) << "The rival is to pass the player before the rules' seconds.";
    server.advanceClock(passing);
    const DataNode passed = standing("loss");
    ASSERT_FALSE(passed.isNull()) << "The rival took the player's place.";
    EXPECT_EQ(passed["position"].asInt(), 2);
    EXPECT_TRUE(standing("loss").isNull());

    server.advanceClock(30);
    EXPECT_FALSE(standing("loss").isNull()) << "The rules' seconds have passed.";
    EXPECT_TRUE(standing("loss").isNull());
    EXPECT_FALSE(standing("win").isNull()) << "Each win shows.";
}

} // namespace
} // namespace standin
