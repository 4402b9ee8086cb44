#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
} // namespace standin

namespace standin::DailyBonus {

/// Brings the next daily bonus to within `seconds` from now; a wait that is shorter already stays.
void shortenWait(Player& player, int64_t seconds);

} // namespace standin::DailyBonus
