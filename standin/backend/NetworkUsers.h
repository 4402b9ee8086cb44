#pragma once

#include "standin/core/Player.h"

/// The accounts that belong to users of the social network and of the game services.
namespace standin::NetworkUsers {

inline constexpr int socialNetwork = 1;
inline constexpr int gameServices = 21;

std::optional<Player> find(World& world, int network, const std::string& userId);
Player findOrCreate(World& world, int network, const std::string& userId, const std::string& name);

bool isOn(Player& player, int network);
/// Both are empty for a device's account.
std::string userIdOf(Player& player);
std::string nameOf(Player& player);

/// The made-up friends that everybody has, who play the game or do not: "id", "name", "first_name".
List<DataNode> friendsWho(World& world, bool play);

} // namespace standin::NetworkUsers
