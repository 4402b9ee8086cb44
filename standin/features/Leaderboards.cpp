#include "standin/features/Leaderboards.h"

#include "standin/backend/NetworkUsers.h"

#include <algorithm>

namespace standin::Leaderboards {

int64_t roundSeconds(const DataNode& rules, int64_t fallback)
{
    return std::max<int64_t>(1, rules["seconds"].asLong(fallback));
}

List<Entrant> friendsAt(World& world, const DataNode& finals, int64_t round, int64_t seconds, int64_t time)
{
    const int64_t elapsed = std::clamp<int64_t>(time - round * seconds, 0, seconds);
    List<Entrant> entrants;
    int index = 0;
    for (const DataNode& person : NetworkUsers::friendsWho(world, true)) {
        const std::string name = person["name"].asString();
        const std::string first = person["first_name"].asString();
        const Player account =
            NetworkUsers::findOrCreate(world, NetworkUsers::socialNetwork, person["id"].asString(), name);
        entrants.push_back({account.id(), person["id"].asString(), first,
            name.substr(std::min(name.size(), first.size() + 1)), finals[index++].asLong() * elapsed / seconds});
    }
    return entrants;
}

Entrant playerEntrant(Player& player, int64_t score)
{
    const std::string network = NetworkUsers::userIdOf(player);
    return {player.id(), network.empty() ? "-1" : network, "", "", score, true};
}

} // namespace standin::Leaderboards
