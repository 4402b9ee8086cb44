// The daily race: the player races the made-up friends who play, each day (or each race of the rules' length) scored
// by the credits bet. The friends' scores climb evenly to their finals. They bet at the player's stake, each ending on
// so many of the player's average bets in the race ("friend_bets"; before the player's first spin, the last race's
// average or the rules' "first_stake"), so that a race is won by playing long and not by a large bet; "friend_scores",
// where given, fixes their finals. The pool is a base and a share of every score.
// When a race that the player bet in has ended, the winner is told, and a win of the player's is paid when claimed.
// Every win waits for its claim, however many races end meanwhile, and is told again at each login until claimed.
// Off unless settings.daily_race.enabled.

#include "standin/core/Registry.h"
#include "standin/features/Leaderboards.h"
#include "standin/features/SpinReport.h"

#include <algorithm>

namespace standin {

namespace {

constexpr Leaderboards::Contest contest{"daily_race", 86400};
constexpr const char* feature = contest.feature;

using Racer = Leaderboards::Entrant;

/// The friends at a time of the race that `state` holds the player's bets in.
List<Racer> friendsIn(World& world, const DataNode& state, int64_t race, int64_t time)
{
    const DataNode& rules = contest.rules(world);
    const int64_t unspun = state.has("stake") ? state.get("stake").asLong() : rules["first_stake"].asLong();
    const int64_t stake = Leaderboards::stakeOf(state.get("score").asLong(), state.get("spins").asLong(), unspun);
    return Leaderboards::friendsAt(world, Leaderboards::rivalFinals(rules, "friend_scores", "friend_bets", stake), race,
        contest.roundSeconds(world), time);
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

DataNode winnerEvent(const DataNode& win)
{
    return DataNode::object({{"player_score", win["score"]}, {"event", win["event"]}, {"credits", win["credits"]}});
}

/// The player's wins that wait for their claim, oldest first. An account saved with the single win of old keeps it.
DataNode& pendingWins(DataNode& state)
{
    if (!state.get("pending_wins").isArray())
        state["pending_wins"] = DataNode::array();
    if (state.has("pending")) {
        DataNode old = state.get("pending");
        state.remove("pending");
        if (!old.has("score"))
            old["score"] = 1;
        state["pending_wins"].push(std::move(old));
    }
    return state["pending_wins"];
}

/// Ends the race that the player last bet in once its time is up: the best score wins the pool, the player's win
/// waiting for its claim beside any earlier one.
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
    const List<Racer> friends = friendsIn(player.world, state, race, (race + 1) * contest.roundSeconds(player.world));
    if (state.get("spins").asLong() > 0)
        state["stake"] = score / state.get("spins").asLong();
    state["race"] = current;
    state["score"] = 0;
    state["spins"] = 0;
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
    DataNode win = DataNode::object({{"event", "race-win-" + std::to_string(race)}, {"score", score},
        {"credits", poolOf(player.world, score, friends)}});
    player.raise("leaderboard_winner", winnerEvent(win));
    pendingWins(state).push(std::move(win));
}

/// A client that stopped before the player collected a win never claimed it: each login tells of it again.
void tellOfPendingWins(Player& player, DataNode&)
{
    if (!contest.isEnabled(player))
        return;
    // Raising an event adds to the queue, so each win looks at the queue afresh.
    const DataNode wins = pendingWins(player.state(feature));
    for (const DataNode& win : wins.items()) {
        const auto& queued = player.record.get("events").items();
        const bool isQueued = std::any_of(queued.begin(), queued.end(), [&](const DataNode& waiting) {
            return waiting.get("type").asString() == "leaderboard_winner"
                && waiting.get("event").asString() == win["event"].asString();
        });
        if (!isQueued)
            player.raise("leaderboard_winner", winnerEvent(win));
    }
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
    if (spin.wager > 0)
        state["spins"] = state.get("spins").asLong() + 1;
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
    const List<Racer> friends = friendsIn(world, state, race, world.now());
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

/// A win is paid once: its claim takes it. A claim of no win that waits (one paid already, repeated by a client that
/// did not hear the reply) pays nothing, and leaves the rest of its batch, such as the spins beside it, to be applied.
void claimWin(Player& player, const DataNode& action)
{
    DataNode& wins = pendingWins(player.state(feature));
    const std::string event = action.get("event").asString();
    auto& items = wins.items();
    const auto win = std::find_if(
        items.begin(), items.end(), [&](const DataNode& waiting) { return waiting["event"].asString() == event; });
    if (win == items.end())
        return;
    player.addCredits((*win)["credits"].asLong());
    items.erase(win);
}

} // namespace

STANDIN_FEATURE(DailyRace)
{
    registry.afterBatch.push_back(afterBatch);
    registry.afterSpin.push_back(countSpin);
    registry.action("leaderboard_update", sendRace);
    registry.action("leaderboard_claim_win", claimWin);
    registry.loginData.push_back(tellOfPendingWins);
}

} // namespace standin
