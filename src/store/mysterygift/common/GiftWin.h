#pragma once

#include <cstdint>

namespace casino {

/// What a gift pays: its bet, times the bet multiplier that its picks raised, times the multiplier it ended on.
struct GiftWin {
    static constexpr int64_t total(int64_t baseBetAmount, int64_t betMultiplier, int64_t multiplier)
    {
        return baseBetAmount * betMultiplier * multiplier;
    }
    static constexpr int64_t totalBet(int64_t baseBetAmount, int64_t betMultiplier)
    {
        return baseBetAmount * betMultiplier;
    }
};

} // namespace casino
