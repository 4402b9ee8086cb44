#pragma once

#include "standin/core/Player.h"

/// The likely-to-lapse event, in which the player picks a machine to spin.
namespace standin::LikelyToLapse {

/// Whether the player's event has picked this machine, which it opens whatever the player's level.
bool hasPicked(const Player& player, const std::string& machineKey);

} // namespace standin::LikelyToLapse
