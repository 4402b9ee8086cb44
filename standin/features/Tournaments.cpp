// Tournaments: each machine runs its own, one round after another, in which the player's score is what the machine
// paid in that round. The rivals are the made-up friends who play, whose scores climb evenly to their finals. They
// play at the player's stake, their finals so many of the player's average bets in the round ("rival_bets"), so that
// a place is as hard to take at the smallest bet as at the largest; "rival_scores", where given, fixes their finals.
// After a round in which the player scored, the top three share the pool; the player's award is paid when claimed.
// Off unless settings.tournaments.enabled; the client's experiment of the same name shows the strip.

#include "standin/core/Registry.h"
#include "standin/features/Leaderboards.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr Leaderboards::Contest contest{"tournaments", 3600};
constexpr const char* feature = contest.feature;
constexpr int placesPaid = 3;
constexpr int nearRows = 3;

using Entrant = Leaderboards::Entrant;

/// The rivals' scores at the round's end, at the player's stake: the average bet of the round's spins, or before the
/// first the bet of the player's last spin in any tournament, so that the rows do not start at the smallest bet and
/// leap hundreds of times over at the first spin; a player who never spun gets the bet that the client asked with,
/// the machine's smallest.
DataNode rivalFinals(Player& player, const DataNode& entry)
{
    const int64_t last = player.state(feature).get("last_stake").asLong();
    const int64_t stake = Leaderboards::stakeOf(
        entry.get("wagered").asLong(), entry.get("spins").asLong(), last > 0 ? last : entry.get("wager").asLong());
    return Leaderboards::rivalFinals(contest.rules(player.world), "rival_scores", "rival_bets", stake);
}

/// Everybody in a machine's round at a moment, best first; the player loses a tie.
List<Entrant> standings(Player& player, const DataNode& entry, int64_t time)
{
    World& world = player.world;
    const int64_t round = entry.get("round").asLong();
    List<Entrant> entrants =
        Leaderboards::friendsAt(world, rivalFinals(player, entry), round, contest.roundSeconds(world), time);
    entrants.push_back(Leaderboards::playerEntrant(player, entry.get("score").asLong()));
    std::stable_sort(entrants.begin(), entrants.end(), [](const Entrant& a, const Entrant& b) {
        return a.score != b.score ? a.score > b.score : !a.isPlayer && b.isPlayer;
    });
    return entrants;
}

int64_t poolOf(const World& world, const List<Entrant>& entrants)
{
    int64_t scores = 0;
    for (const Entrant& entrant : entrants)
        scores += entrant.score;
    return contest.poolOf(world, scores);
}

int64_t shareOf(const World& world, int place, int64_t pool)
{
    return pool * contest.rules(world)["shares"][place].asLong() / 100;
}

DataNode elementOf(const Entrant& entrant)
{
    return DataNode::object({{"player_id", entrant.qid}, {"fb_id", entrant.fbid}, {"first_name", entrant.firstName},
        {"last_name", entrant.lastName}, {"credits", entrant.score}});
}

void startRound(const World& world, DataNode& entry)
{
    entry["round"] = contest.roundAt(world, world.now());
    entry["score"] = 0;
    entry["wagered"] = 0;
    entry["spins"] = 0;
}

/// The machine's tournament of the player, made or started afresh for the round now running.
DataNode& entryOf(Player& player, const std::string& game)
{
    DataNode& entry = player.state(feature)["machines"][game];
    if (entry.get("round").isNull())
        startRound(player.world, entry);
    return entry;
}

/// Where the player stands among everybody, from 0 for the first.
int placeOf(const List<Entrant>& entrants)
{
    int own = 0;
    while (!entrants[own].isPlayer)
        ++own;
    return own;
}

void sendUpdate(Player& player, const std::string& game)
{
    World& world = player.world;
    DataNode& entry = entryOf(player, game);
    const int64_t round = entry.get("round").asLong();
    const List<Entrant> entrants = standings(player, entry, world.now());
    const int own = placeOf(entrants);
    entry["shown_place"] = own;
    entry["shown_at"] = world.now();
    entry["shown_score"] = entry.get("score").asLong();
    // The rows around the player: the one above and the one below, or the nearest three at either end.
    const int first = std::clamp(own - 1, 0, std::max(0, entrants.count() - nearRows));
    DataNode near = DataNode::array();
    for (int i = first; i < first + nearRows && i < entrants.count(); ++i) {
        DataNode element = elementOf(entrants[i]);
        element["position"] = i + 1;
        near.push(element);
    }
    DataNode leaders = DataNode::array();
    for (int i = 0; i < placesPaid && i < entrants.count(); ++i)
        leaders.push(elementOf(entrants[i]));
    player.raise("race_tournament_update",
        DataNode::object({
            {"position", own + 1},
            {"prize_pool", poolOf(world, entrants)},
            {"players", entrants.count()},
            {"seconds_left", (round + 1) * contest.roundSeconds(world) - world.now()},
            {"players_near_rank", near},
            {"leaders", leaders},
        }));
}

/// A round that has ended pays its top three; the player's award waits for its claim. Each machine has its own
/// tournament, so the award names the machine whose round it was.
void settleRound(Player& player, const std::string& game, DataNode& entry)
{
    World& world = player.world;
    const DataNode ended = entry;
    const int64_t round = ended.get("round").asLong();
    startRound(world, entry);
    if (ended.get("score").asLong() <= 0)
        return;
    const List<Entrant> entrants = standings(player, ended, (round + 1) * contest.roundSeconds(world));
    const int64_t pool = poolOf(world, entrants);
    DataNode winners = DataNode::array();
    int64_t award = 0;
    for (int place = 0; place < placesPaid && place < entrants.count(); ++place) {
        DataNode element = elementOf(entrants[place]);
        element["credits_won"] = shareOf(world, place, pool);
        winners.push(element);
        if (entrants[place].isPlayer)
            award = shareOf(world, place, pool);
    }
    if (award <= 0)
        return;
    const std::string event = "tournament-" + game + "-" + std::to_string(round);
    player.state(feature)["pending"][event] = award;
    player.state(feature)["winners"][event] = winners;
    player.state(feature)["games"][event] = game;
    player.raise("race_tournament_won",
        DataNode::object({{"event", event}, {"credits", award}, {"winners", winners}, {"game_key", game}}));
}

/// An award that a closed game never claimed is announced again with the next session, until it is, unless it waits
/// for this session already: the client claims each that it is told of, and a second claim is refused.
void announceUnclaimed(Player& player, DataNode&)
{
    DataNode& state = player.state(feature);
    for (const auto& [event, award] : state["pending"].members()) {
        if (player.hasQueued("race_tournament_won", event))
            continue;
        const DataNode& winners = state.get("winners").get(event);
        player.raise("race_tournament_won",
            DataNode::object(
                {{"event", event}, {"credits", award}, {"winners", winners.isArray() ? winners : DataNode::array()},
                    {"game_key", state.get("games").get(event).asString()}}));
    }
}

/// The machine's entry in the round now running, once a round that has ended is paid.
DataNode& currentEntryOf(Player& player, const std::string& game)
{
    DataNode& entry = entryOf(player, game);
    if (entry.get("round").asLong() != contest.roundAt(player.world, player.world.now()))
        settleRound(player, game, entry);
    return entry;
}

void afterBatch(Player& player)
{
    if (!contest.isEnabled(player))
        return;
    const int64_t current = contest.roundAt(player.world, player.world.now());
    const std::string playing = player.state(feature).get("current").asString();
    for (auto& [game, entry] : player.state(feature)["machines"].members()) {
        if (entry.get("round").asLong() == current)
            continue;
        settleRound(player, game, entry);
        // The machine being played shows its new round at once, not after the next spin.
        if (game == playing)
            sendUpdate(player, game);
    }
}

void getUpdate(Player& player, const DataNode& action)
{
    if (!contest.isEnabled(player))
        return;
    const std::string game = action.get("game_key").asString();
    if (game.empty())
        throw Refusal("A tournament is asked for without its machine.");
    player.state(feature)["current"] = game;
    currentEntryOf(player, game)["wager"] = action.get("wager").asLong();
    sendUpdate(player, game);
}

/// Each standing the client is sent redraws the rows beside the reels, one after another with a fade, so a spin sends
/// one only when it changed what the rows tell of the player: their score, after a win, or their place. Else the
/// standing goes out once "update_seconds" have passed since the last, so that the losses of a run of autospins leave
/// the rows standing, and the rivals' scores on them still keep up.
bool isWorthAnUpdate(Player& player, const DataNode& entry)
{
    const World& world = player.world;
    if (!entry.has("shown_at") || entry.get("score").asLong() != entry.get("shown_score").asLong())
        return true;
    const int64_t seconds = contest.rules(world).get("update_seconds").asLong();
    if (world.now() - entry.get("shown_at").asLong() >= seconds)
        return true;
    return placeOf(standings(player, entry, world.now())) != entry.get("shown_place").asInt();
}

void countSpin(Player& player, SpinReport& spin)
{
    if (!contest.isEnabled(player) || player.state(feature).get("current").asString() != spin.machine.key())
        return;
    DataNode& entry = currentEntryOf(player, spin.machine.key());
    entry["score"] = entry.get("score").asLong() + spin.won;
    if (spin.wager > 0) {
        entry["wagered"] = entry.get("wagered").asLong() + spin.wager;
        entry["spins"] = entry.get("spins").asLong() + 1;
        player.state(feature)["last_stake"] = spin.wager;
    }
    if (isWorthAnUpdate(player, entry))
        sendUpdate(player, spin.machine.key());
}

/// An award is paid once: the claim takes it, and a claim of nothing that waits is refused.
void claimAward(Player& player, const DataNode& action)
{
    DataNode& pending = player.state(feature)["pending"];
    const std::string event = action.get("event").asString();
    if (!pending.has(event))
        throw Refusal("There is no tournament award " + event + " to claim.");
    player.addCredits(pending.get(event).asLong());
    pending.remove(event);
    player.state(feature)["winners"].remove(event);
}

} // namespace

STANDIN_FEATURE(Tournaments)
{
    registry.afterBatch.push_back(afterBatch);
    registry.afterSpin.push_back(countSpin);
    registry.loginData.push_back(announceUnclaimed);
    registry.action("get_race_tournament_update", getUpdate);
    registry.action("claim_race_tournament_award", claimAward);
    registry.action("get_race_tournament_shout", [](Player&, const DataNode&) {});
}

} // namespace standin
