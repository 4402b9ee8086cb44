#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
}

namespace standin::Subscriptions {

/// Counts an automatic collection of the daily bonus, which only a subscriber with collections left may make.
void recordAutoCollect(Player& player, int64_t credits);
/// How many gifts of a kind ("send_credits", "send_gift_bonus") a subscriber may accept in a day while their gift
/// multiplier runs; 0 when it does not.
int64_t boostedAcceptLimit(Player& player, const std::string& kind);

} // namespace standin::Subscriptions
