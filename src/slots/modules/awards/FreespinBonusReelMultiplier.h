#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// In free spins whose last reel carries the multiplier, sounds once for each spin's win presentation when that
/// reel shows an animated symbol other than the bonus.
class FreespinBonusReelMultiplier : public SlotModule {
public:
    static constexpr const char* BONUS_SYMBOL_NAME = "BN";

    static void describe(Description<FreespinBonusReelMultiplier>& type);

    /// Asked as each spin's rollup starts, which begins a new presentation.
    bool needsToExecuteOnPaylines() override;
    bool needsToExecuteOnPaylineDisplay() override { return true; }
    Routine executeOnPaylineDisplay(
        Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor) override;

    bool playSound = false;
    std::string soundKey;

protected:
    bool soundPlayed = false;
};

} // namespace casino
