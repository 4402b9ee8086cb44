#pragma once

#include "standin/core/Player.h"

/// Challenge campaigns of missions, which the server counts from spins.
namespace standin::Campaigns {

/// The mission that the player has reached in the campaign: 0 for the first.
int missionOf(const Player& player, const std::string& experiment);
/// Whether a mission that the player has reached in a running campaign asks for spins on this machine, which the
/// client opens for the campaign whatever the player's level.
bool opensMachine(const Player& player, const std::string& machineKey);

} // namespace standin::Campaigns
