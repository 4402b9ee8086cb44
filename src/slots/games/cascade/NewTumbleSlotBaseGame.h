#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The base game of a cascade that the reel engine plays: each step of a spin is a respin whose reels take the winners
/// away and drop the rest into place.
class NewTumbleSlotBaseGame : public SlotBaseGame {
public:
    void setEngine() override;
    void setSwipeableReels() override {}
    void onBigWinNotification(int64_t payout) override;
    bool isBigWinAnimating() const override { return isBigWinBlockingGame; }
    Routine doReelsStopped() override;
    Routine onBonusGameEndedCorroutine() override;
    Routine onEndRollup(bool isAllowingContinueWhenReady) override;

    /// From the big win's notice until its effect has ended, which is not before the cascade's last step.
    bool isBigWinBlockingGame = false;

private:
    void onBigWinEffectEnded(int64_t payout);
    Routine createStepBonus();
    Routine endCascade();
    Routine endCascadeBigWin();
};

} // namespace casino
