#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
} // namespace standin

namespace standin::PathToRiches {

/// Counts a collected daily bonus towards a node that asks for daily bonuses.
void countDailyBonus(Player& player);

} // namespace standin::PathToRiches
