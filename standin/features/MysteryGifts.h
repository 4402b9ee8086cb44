#pragma once

#include "standin/core/Player.h"

namespace standin::MysteryGifts {

/// Deals a gift for this wager as a spin would bring it, unopened until the player has seen it.
DataNode giveGift(Player& player, int64_t wager);
/// Whether the live data's window of more frequent mystery gifts runs now.
bool isLiveChanceRaised(const World& world);

} // namespace standin::MysteryGifts
