#pragma once

#include "standin/core/Prelude.h"

#include <map>

namespace standin {

class Dice;
class Machine;

/// What a machine paid over many spins at one of its bets.
struct Simulation {
    /// Plays at so many times the smallest bet, which opens the features gated at that bet or below.
    static Simulation run(const Machine& machine, Dice& dice, int spins, int64_t betMultiplier = 1);

    /// Adds the spins of another run at the same bet, as though they had been played here.
    void add(const Simulation& more);
    /// One standard error of `returned`, from the spread of what single spins paid.
    double error() const;
    /// The average number of paid spins between two that bring the feature or bonus.
    double spinsBetween(const std::string& name) const;
    std::string toString() const;

    int64_t spins = 0;
    int64_t betMultiplier = 1;
    /// Credits won for each credit bet.
    double returned = 0;
    /// The mean of the square of what a spin returned, in bets, for the spread.
    double meanSquare = 0;
    /// The share of the spins that won anything.
    double hitRate = 0;
    std::map<std::string, int64_t> timesPlayed;
    /// Of a whole spin's return, the credits for each credit bet of each part that pays it.
    std::map<std::string, double> returnedBy;
};

} // namespace standin
