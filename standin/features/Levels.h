#pragma once

#include "standin/core/Player.h"

/// Experience, and the levels that it brings.
namespace standin::Levels {

int levelOf(const Player& player);
/// Pays for every level gained and raises "leveled_up".
void addExperience(Player& player, int64_t amount);

} // namespace standin::Levels
