#pragma once

#include "standin/core/Player.h"

/// What the server grants outside the reels.
namespace standin::Rewards {

/// Books credits, experience or VIP points; other types are the client's own or come by events of their own.
void pay(Player& player, const std::string& type, int64_t amount);

} // namespace standin::Rewards
