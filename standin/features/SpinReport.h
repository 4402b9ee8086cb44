#pragma once

#include "standin/core/Prelude.h"

namespace standin {

class Machine;

/// A paid spin as other features see it.
struct SpinReport {
    const Machine& machine;
    const DataNode& action;
    int64_t wager = 0;
    /// What the spin and its bonuses paid.
    int64_t won = 0;
    /// The names of the features and bonuses that it brought.
    List<std::string> played;

    // A feature may change these before they take effect.
    DataNode outcome;
    int64_t experience = 0;
};

} // namespace standin
