#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
class World;
} // namespace standin

namespace standin::RaceToRiches {

/// The stop of the map that a friend stands on, as friend records name it.
int milestoneOf(Player& account, const std::string& name);

/// The race's own daily bonus, which a map stop gives: whether the player has one to claim, and claiming it.
bool hasDailyBonus(Player& player);
void claimDailyBonus(Player& player);

/// What a daily bonus that the client shows in its dialog pays: while a race runs, the race multiplies it.
int64_t dailyBonusPaid(const World& world, int64_t credits);

/// A pick game's outcome that a player can play to its end: twelve entries, the picks ending where the game stops
/// them, and an end award only when every major is lit. `credits` gets what the client will pay for it.
DataNode pickOutcome(World& world, int64_t total, int64_t& credits);

/// How the client shares a total out among the picks and the end award, which decides what it pays.
int64_t paidFor(int64_t total, const List<double>& pickWeights, double endAwardWeight, bool isEndAwardPaid);

} // namespace standin::RaceToRiches
