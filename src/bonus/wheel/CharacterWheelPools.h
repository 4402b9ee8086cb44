#pragma once

#include "core/Prelude.h"

namespace casino {

class PickemPick;

/// What the character wheels share: each character slice opens a pick'em whose progressive pick pays that
/// character's pool, and whose credit picks pay at the bonus's multiplier, so that the presenter pays the sum as it is.
class CharacterWheelPools {
public:
    /// The player's pools at the base game's bet when the machine lists pools; else the base payout of each pick'em
    /// pay table's group "1", at the base game's bet and the base wager multiplier.
    static List<int64_t> amounts(const List<std::string>& basePayoutPaytables);
    /// A credit pick at the bonus's multiplier.
    static int64_t creditsOf(const PickemPick& pick);
    /// Called when the pick'em opens: its picks are paid as they add up.
    static void payPicksAsTheyAre();
};

} // namespace casino
