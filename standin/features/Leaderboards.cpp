/*
 * Computes the rounds, prize pools and standings of a contest from its settings and a given time,
 * and keeps no state itself. The stake from stakeOf scales the bets in rivalFinals, and friendsAt
 * turns those finals into scores partway through a round.
 */
#include "standin/features/Leaderboards.h"

#include "standin/backend/NetworkUsers.h"
#include "standin/core/World.h"

#include <algorithm>

namespace standin::Leaderboards {

const DataNode& Contest::rules(const World& world) const
{
    return world.content.setting(feature);
}

bool Contest::isEnabled(const Player& player) const
{
    return rules(player.world)["enabled"].asBool();
}

int64_t Contest::roundSeconds(const World& world) const
{
    return std::max<int64_t>(1, rules(world)["seconds"].asLong(defaultSeconds));
}

int64_t Contest::roundAt(const World& world, int64_t time) const
{
    // Rounds count from time zero, so a changed length renumbers them all: time 250 is round 2 at
    // 100 seconds, but round 5 at 50.
    return time / roundSeconds(world);
}

int64_t Contest::poolOf(const World& world, int64_t scores) const
{
    const DataNode& settings = rules(world);
    return settings["prize_base"].asLong() + scores * settings["prize_percent"].asLong() / 100;
}

List<Entrant> friendsAt(World& world, const DataNode& finals, int64_t round, int64_t seconds, int64_t time)
{
    // Clamping holds a round already over at its finals and one not yet begun at zero.
    const int64_t elapsed = std::clamp<int64_t>(time - round * seconds, 0, seconds);
    List<Entrant> entrants;
    int index = 0;
    for (const DataNode& person : NetworkUsers::friendsWho(world, true)) {
        const std::string name = person["name"].asString();
        const std::string first = person["first_name"].asString();
        const Player account =
            NetworkUsers::findOrCreate(world, NetworkUsers::socialNetwork, person["id"].asString(), name);
        // Finals pair with friends by position, so both lists must keep one order. "Ann Lee" with
        // first name "Ann" is cut at 4, leaving "Lee"; min keeps a lone "Ann" from throwing.
        entrants.push_back({account.id(), person["id"].asString(), first,
            name.substr(std::min(name.size(), first.size() + 1)), finals[index++].asLong() * elapsed / seconds});
    }
    return entrants;
}

int64_t stakeOf(int64_t wagered, int64_t spins, int64_t unspun)
{
    return spins > 0 ? wagered / spins : std::max<int64_t>(1, unspun);
}

DataNode rivalFinals(const DataNode& rules, const char* scoresKey, const char* betsKey, int64_t stake)
{
    if (rules.has(scoresKey))
        return rules[scoresKey];
    DataNode finals = DataNode::array();
    for (const DataNode& bets : rules[betsKey].items())
        finals.push(bets.asLong() * stake);
    return finals;
}

Entrant playerEntrant(Player& player, int64_t score)
{
    const std::string network = NetworkUsers::userIdOf(player);
    return {player.id(), network.empty() ? "-1" : network, "", "", score, true};
}

} // namespace standin::Leaderboards
