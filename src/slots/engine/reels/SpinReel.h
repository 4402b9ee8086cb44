#pragma once

#include "platform/scene/Routine.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

/// The ordinary reel: it winds up, spins, overshoots its stop and settles back.
class SpinReel : public SlotReel {
public:
    /// Seconds for each row from the top.
    static constexpr float JP_BONUS_SYMBOL_SOUND_AND_ANIM_DELAY = 0.33f;

    using SlotReel::SlotReel;

    void frameUpdate() override;
    void incrementBonusHits();

private:
    void updateStopped();
    void updateBeginRollback();
    void updateSpinning();
    void updateSpinEnding();
    void updateEndRollback();
    Routine checkForOnRollbackStartCoroutines();
    float spinMovement() const;

    void land();
    bool countBonusHit();
    void playSymbolLandingSounds();
    void hideOwnAnticipationEffect();
    void playStopSound();
    int anticipationSoundIndex();
    void anticipateLandedSymbols();
    void anticipateSymbolsOfStep(int step);

    bool waitingForRollbackStartCoroutinesToFinish = false;
    int lastSpinWithRollbackHooks = -1;
};

} // namespace casino
