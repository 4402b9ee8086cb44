#pragma once

#include "slots/games/cascade/PlopGame.h"

namespace casino {

/// The base game of a cascade machine whose symbols never fall: they plop in where they stand, and each winner's
/// cell is refilled in place from the strip above the window.
class PlopSlotBaseGame : public PlopGame<TumbleSlotBaseGame> {
public:
    static void resetStaticClassData() {}

    void slotStartedEventCallback(Shared<JSON> data) override;
    Routine prespin() override;
    void reelsStoppedCallback() override;
    void doSpecialOnBonusGameEnd() override;
    Routine animateAllBonusSymbols() override;

    static constexpr float TIME_TO_WAIT_AFTER_DROP_IN = 1.25f;
    static constexpr float TIME_FADE_SHOW_IN = 0.35f;
    static constexpr float TIME_FADE_SHOW_OUT = 0.35f;

protected:
    void onCreate() override;
    Routine plopSymbols(bool firstTime) override;
    Routine tumbleAfterRollup(List<Shared<JSON>> steps, int64_t basePayout, int64_t bonusPayout,
        RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate, int64_t rollupStart,
        int64_t rollupEnd) override;
    Routine doWinMovementAndPaybox(
        Shared<SlotSymbol> symbol, Cell cell, Cluster cluster, int symbolNum, bool hasDoneCluster) override;
};

} // namespace casino
