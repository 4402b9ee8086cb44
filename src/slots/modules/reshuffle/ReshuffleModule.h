#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Lays the symbols that the reels stopped on down again in the arrangement that the server dealt, and pays that
/// arrangement too. A spin without wins of its own reshuffles when its reels stop, one with wins when their rollup
/// ends. How the symbols travel is each machine's own `startReshuffle`.
class ReshuffleModule : public SlotModule {
public:
    static void describe(Description<ReshuffleModule>& type);

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnStartPayoutRollupEnd() override;
    Routine executeOnStartPayoutRollupEnd() override;

    /// Finds the arrangement, shows it, and hands its wins to the win display.
    virtual Routine bonusAfterRollup();
    /// Leaves the reels showing the arrangement, listed reel by reel from the bottom, and clears
    /// `isReshuffleHappening` as its last step.
    virtual Routine startReshuffle(SymbolMatrix newSymbolMatrix);

    Routine startBonusAfterRollupWithDelay(float delay);

protected:
    float RUMBLE_TIME_WITHOUT_PAYLINE = 1.0f;
    bool isReshuffleHappening = false;

private:
    bool hasReevaluations() const;
    bool hasWinsOfItsOwn() const;
};

} // namespace casino
