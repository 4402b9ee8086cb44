#pragma once

#include "standin/core/Player.h"

/// The linked VIP network's side of a player.
namespace standin::LinkedVip {

bool isConnected(const Player& player);
/// What the player's tap on the link in the network's e-mail does: the pending link becomes connected.
void confirmEmail(Player& player);

} // namespace standin::LinkedVip
