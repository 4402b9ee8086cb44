#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
}

namespace standin::Subscriptions {

/// Counts an automatic collection of the daily bonus, which only a subscriber with collections left may make.
void recordAutoCollect(Player& player, int64_t credits);

} // namespace standin::Subscriptions
