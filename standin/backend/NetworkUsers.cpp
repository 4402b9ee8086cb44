#include "standin/backend/NetworkUsers.h"

#include "standin/core/World.h"

namespace standin::NetworkUsers {

namespace {

/// User id to qid.
DataNode& usersOf(World& world, int network)
{
    return world.store.open("network_users")[std::to_string(network)];
}

} // namespace

std::optional<Player> find(World& world, int network, const std::string& userId)
{
    return Player::find(world, usersOf(world, network).get(userId).asString());
}

Player findOrCreate(World& world, int network, const std::string& userId, const std::string& name)
{
    if (const std::optional<Player> known = find(world, network, userId))
        return *known;
    Player player = Player::create(world);
    player.state("identity") = DataNode::object({{"network", network}, {"user_id", userId}, {"name", name}});
    usersOf(world, network)[userId] = player.id();
    return player;
}

bool isOn(Player& player, int network)
{
    return player.state("identity").get("network").asInt() == network;
}

std::string userIdOf(Player& player)
{
    return player.state("identity").get("user_id").asString();
}

std::string nameOf(Player& player)
{
    return player.state("identity").get("name").asString();
}

} // namespace standin::NetworkUsers
