#pragma once

#include <cstdint>

namespace casino {

/// For a picking game that shows and pays each pick already at the bet that won the bonus: the amounts are scaled
/// here, once, so the presenter must leave the total as it is.
class PicksAtTheBet {
public:
    /// A pick's credits as the player sees and is paid them.
    static int64_t amountOf(int64_t credits);
    /// Keeps the presenter from multiplying the payout a second time.
    static void takeOverTheMultiplier();
};

} // namespace casino
