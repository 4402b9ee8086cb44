// The daily race: the player races the made-up friends who play, each day (or each race of the rules' length) scored
// by the credits bet. The friends' scores climb evenly to their finals; the pool is a base and a share of every score.
// When a race that the player bet in has ended, the winner is told, and a win of the player's is paid when claimed.
// Off unless settings.daily_race.enabled.

#include "standin/core/Registry.h"
#include "standin/features/Leaderboards.h"
#include "standin/features/SpinReport.h"

namespace standin {

namespace {

constexpr Leaderboards::Contest contest{"daily_race", 86400};
constexpr const char* feature = contest.feature;

using Racer = Leaderboards::Entrant;

List<Racer> friendsIn(World& world, int64_t race, int64_t time)
{
    return Leaderboards::friendsAt(
        world, contest.rules(world)["friend_scores"], race, contest.roundSeconds(world), time);
}

int64_t poolOf(World& world, int64_t playerScore, const List<Racer>& friends)
{
    int64_t scores = playerScore;
    for (const Racer& racer : friends)
        scores += racer.score;
    return contest.poolOf(world, scores);
}

DataNode infoOf(const Racer& racer)
{
    return DataNode::object({{"qid", racer.qid}, {"fbid", racer.fbid}, {"first_name", racer.firstName},
        {"last_name", racer.lastName}, {"score", racer.score}});
}

/// Ends the race that the player last bet in once its time is up: the best score wins the pool, the player's win
/// waiting for its claim.
void settleEndedRace(Player& player)
{
    DataNode& state = player.state(feature);
    const int64_t current = contest.roundAt(player.world, player.world.now());
    if (state.get("race").isNull() || state.get("race").asLong() == current) {
        state["race"] = current;
        return;
    }
    const int64_t race = state.get("race").asLong();
    const int64_t score = state.get("score").asLong();
    const List<Racer> friends = friendsIn(player.world, race, (race + 1) * contest.roundSeconds(player.world));
    state["race"] = current;
    state["score"] = 0;
    if (score <= 0)
        return;
    Racer best = Leaderboards::playerEntrant(player, score);
    bool isPlayersWin = true;
    for (const Racer& racer : friends) {
        if (racer.score >= best.score) {
            best = racer;
            isPlayersWin = false;
        }
    }
    state["last_winner"] = infoOf(best);
    if (!isPlayersWin)
        return;
    const int64_t prize = poolOf(player.world, score, friends);
    const std::string event = "race-win-" + std::to_string(race);
    state["pending"] = DataNode::object({{"event", event}, {"credits", prize}});
    player.raise(
        "leaderboard_winner", DataNode::object({{"player_score", score}, {"event", event}, {"credits", prize}}));
}

void afterBatch(Player& player)
{
    if (contest.isEnabled(player))
        settleEndedRace(player);
}

void countSpin(Player& player, SpinReport& spin)
{
    if (!contest.isEnabled(player))
        return;
    settleEndedRace(player);
    DataNode& state = player.state(feature);
    state["score"] = state.get("score").asLong() + spin.wager;
}

void sendRace(Player& player, const DataNode&)
{
    if (!contest.isEnabled(player))
        return;
    settleEndedRace(player);
    World& world = player.world;
    const DataNode& state = player.state(feature);
    const int64_t race = contest.roundAt(world, world.now());
    const int64_t score = state.get("score").asLong();
    const List<Racer> friends = friendsIn(world, race, world.now());
    DataNode players = DataNode::array({infoOf(Leaderboards::playerEntrant(player, score))});
    for (const Racer& racer : friends)
        players.push(infoOf(racer));
    DataNode update = DataNode::object({
        {"bucket_key", "race-" + std::to_string(race)},
        {"leaderboard_timestamp", std::to_string(race * contest.roundSeconds(world))},
        {"leaderboard_end_timestamp", (race + 1) * contest.roundSeconds(world)},
        {"bucket_score", poolOf(world, score, friends)},
        {"leaderboard_up", true},
        {"players", players},
    });
    if (state.has("last_winner"))
        update["last_winner"] = DataNode::object({{"info", state.get("last_winner")}});
    player.raise("leaderboard_update", update);
}

/// A win is paid once: the claim takes it, and a claim of nothing that waits is refused.
void claimWin(Player& player, const DataNode& action)
{
    DataNode& state = player.state(feature);
    const DataNode& pending = state.get("pending");
    if (pending.isNull() || pending["event"].asString() != action.get("event").asString())
        throw Refusal("There is no race win " + action.get("event").asString() + " to claim.");
    player.addCredits(pending["credits"].asLong());
    state.remove("pending");
}

} // namespace

STANDIN_FEATURE(DailyRace)
{
    registry.afterBatch.push_back(afterBatch);
    registry.afterSpin.push_back(countSpin);
    registry.action("leaderboard_update", sendRace);
    registry.action("leaderboard_claim_win", claimWin);
}

} // namespace standin
