#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
} // namespace standin

namespace standin::PathToRiches {

/// Counts a collected daily bonus towards a node that asks for daily bonuses.
void countDailyBonus(Player& player);
/// Adds the player's place on the board to a "quests_update" event.
void addProgress(Player& player, DataNode& update);

} // namespace standin::PathToRiches
