#pragma once

#include <cstdint>

namespace casino {

/// The bet multiplier at which the bonus being played pays, which the server's bonus amounts are to be multiplied by.
class BonusBetMultiplier {
public:
    /// The bonus manager's override when it has one; else a gifted bonus's own; else the base game's multiplier.
    static int64_t current();
};

} // namespace casino
