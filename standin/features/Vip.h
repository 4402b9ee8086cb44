#pragma once

#include "standin/core/Player.h"

/// VIP points, and the level that they give.
namespace standin::Vip {

int pointsOf(const Player& player);
int levelOf(const Player& player);
/// The share, in percent, that the player's level adds to a purchase.
int purchaseBonusPercentOf(const Player& player);
/// Raises "vip_level_up" when they reach a new level.
void addPoints(Player& player, int points);

} // namespace standin::Vip
