#pragma once

#include "slots/display/OutcomeDisplayController.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

/// A base game whose stopped symbols can be rearranged and paid again. Each machine brings its own picture of that.
class ReshuffleGame : public SlotBaseGame {
public:
    /// Seconds before the reshuffle of a spin that has nothing of its own to show.
    static constexpr float RUMBLE_TIME_WITHOUT_PAYLINE = 1;

    void reelsStoppedCallback() override;

    virtual void playPrereshuffleEffects() {}
    virtual Routine startBonusAfterRollupWithDelay(float delay);
    /// The reshuffle. Its parameters are those of the win display's bonus pool step, which it stands in for.
    virtual Routine bonusAfterRollup(Shared<JSON> bonusPoolsJson, int64_t basePayout, int64_t bonusPayout,
        RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate);
    /// Moves the visible symbols into their new places.
    virtual Routine startReshuffle(SymbolMatrix newSymbolMatrix);

protected:
    void onCreate() override;

private:
    /// The first reevaluation that has an arrangement, or none.
    Shared<JSON> findReshuffle() const;
    Routine finishReshuffledRollup();
};

} // namespace casino
