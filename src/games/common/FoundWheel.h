#pragma once

#include "core/Prelude.h"

namespace casino {

class WheelOutcome;
class WheelPick;

/// The wheel that a pick'em's finding pick leads to, as its objects show it: the slice won, and the others.
class FoundWheel {
public:
    /// The outcome of the wheel of that bonus game, which a pick names, or none, with an error that names the game,
    /// when the bonus's outcome does not hold it.
    static Shared<WheelOutcome> outcomeOf(const std::string& bonusGame, const std::string& game);
    /// The spin's other slices in the pay table's order, the won one left out.
    static List<Shared<WheelPick>> slicesNotWon(const WheelPick& spin);
};

} // namespace casino
