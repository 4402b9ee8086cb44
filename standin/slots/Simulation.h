#pragma once

#include "standin/core/Prelude.h"

#include <map>

namespace standin {

class Dice;
class Machine;

/// What a machine paid over many spins at its smallest bet.
struct Simulation {
    static Simulation run(const Machine& machine, Dice& dice, int spins);

    /// The average number of paid spins between two that bring the feature or bonus.
    double spinsBetween(const std::string& name) const;
    std::string toString() const;

    int spins = 0;
    /// Credits won for each credit bet.
    double returned = 0;
    /// The share of the spins that won anything.
    double hitRate = 0;
    std::map<std::string, int> timesPlayed;
};

} // namespace standin
