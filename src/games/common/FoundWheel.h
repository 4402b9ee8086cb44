#pragma once

#include "core/Prelude.h"

namespace casino {

class PickemPick;
class WheelPick;

/// The wheel that a pick'em's finding pick leads to, as its objects show it: the slice won, and the others.
class FoundWheel {
public:
    /// The spin of the wheel that the pick's bonus game names, or none, with an error that names the game, when the
    /// outcome does not hold it.
    static Shared<WheelPick> spinOf(const PickemPick& pick, const std::string& game);
    /// The spin's other slices in the pay table's order, the won one left out.
    static List<Shared<WheelPick>> slicesNotWon(const WheelPick& spin);
};

} // namespace casino
