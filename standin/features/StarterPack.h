#pragma once

#include "standin/core/Player.h"

namespace standin::StarterPack {

/// Seconds left of the starter pack's offer: it runs for a while from the player's arrival, and never again once they
/// have bought anything.
int64_t secondsLeft(const Player& player);

} // namespace standin::StarterPack
