#pragma once

#include "slots/games/cascade/PlopGame.h"

namespace casino {

/// The free spins of a plop machine: the plop base game's drop-in, removal and in-place refill, each free spin with
/// a cascade of its own.
class PlopFreeSpinGame : public PlopGame<TumbleFreeSpinGame> {
public:
    void initFreespins() override;
    Routine prespin() override;
    void setConstantValues() { TIME_TO_REMOVE_SYMBOL = 0.05f; }

protected:
    void onCreate() override;
    Routine plopSymbols() override;

private:
    static constexpr float TIME_AFTER_DROP_IN = 0.3f;

    Routine tumbleAfterRollup(List<Shared<JSON>> steps, int64_t basePayout, int64_t bonusPayout,
        RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart,
        int64_t rollupEnd);
};

} // namespace casino
