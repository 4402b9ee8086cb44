#pragma once

#include "standin/core/Player.h"

/// What the server grants outside the reels.
namespace standin::Rewards {

/// Books credits, experience or VIP points; other types are the client's own or come by events of their own.
void pay(Player& player, const std::string& type, int64_t amount);

/// Tells the player of a grant, with its dialog, rewards and stat names, and books its rewards when it is claimed.
void grant(Player& player, DataNode grant);

/// Lets a feature offer feed posts of its own: the post that the key names, or null. They pay once, as configured
/// posts do, and are offered whether or not the configured ones are switched on.
using PostSource = DataNode (*)(Player& player, const std::string& key);
void addPostSource(PostSource source);

} // namespace standin::Rewards
