#pragma once

#include "slots/games/cascade/TumbleSlotBaseGame.h"

namespace casino {

/// A cascade base game that holds its cascade while a bonus is announced and played: the steps still to come and the
/// display of the spin's other wins wait until the machine has put its screen back. Its symbols lie flat between
/// spins where the resources allow.
class HeldTumbleSlotBaseGame : public TumbleSlotBaseGame {
public:
    static void describe(Description<HeldTumbleSlotBaseGame>& type);

    Routine prespin() override;
    void showNonBonusOutcomes() override;

    /// False from the bonus's announcement until the screen is back behind it.
    bool canResumeTumbling = true;

protected:
    Routine tumbleAfterRollup(List<Shared<JSON>> steps, int64_t basePayout, int64_t bonusPayout,
        RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart,
        int64_t rollupEnd) override;
    Routine plopNewSymbols() override;
    /// The full look back on the winners and bonus symbols, before the symbols drop in.
    void unflattenStoppedSymbols();
};

} // namespace casino
