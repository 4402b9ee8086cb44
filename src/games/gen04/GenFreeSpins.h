#pragma once

#include "slots/games/FreeSpinGame.h"

#include <optional>

namespace casino {

/// Free spins that begin with one bet already won, and whose reels spin in turns up and down. On gen04 they begin at
/// nothing.
class GenFreeSpins : public FreeSpinGame {
public:
    void startGame() override;
    void startSpinReels() override;

    /// The base wager times its multiplier, times the base game's bet multiplier when there is a base game.
    static int64_t startingWinnings(const std::string& gameKey, int64_t baseWager, int64_t baseWagerMultiplier,
        std::optional<int64_t> betMultiplier);
};

} // namespace casino
