#pragma once

#include "standin/core/Player.h"

/// VIP points, and the level that they give.
namespace standin::Vip {

int pointsOf(const Player& player);
int levelOf(const Player& player);
/// The share, in percent, that the player's level adds to a purchase.
int purchaseBonusPercentOf(const Player& player);
/// A column of a level's row in the VIP table (0 when the level or the column is missing).
int64_t levelValue(const Player& player, int level, const char* column);
/// Raises "vip_level_up" when they reach a new level.
void addPoints(Player& player, int points);

} // namespace standin::Vip
