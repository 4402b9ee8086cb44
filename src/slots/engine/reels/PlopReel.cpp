/*
 * Holds the reel still in the spinning state, jumps to the stop in the ending state and settles on
 * a later frame. Each frame runs one state's step, so the landing frame shows the overshoot and
 * the next update drags the reel back to 0.
 */
#include "slots/engine/reels/PlopReel.h"

#include "platform/engine/Time.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {
/// Cells a second: fast enough to reach any stop in a frame.
constexpr float JUMP_SPEED = 3000;
} // namespace

void PlopReel::frameUpdate()
{
    if (spinState == ESpinState::BeginRollback) {
        spinState = ESpinState::Spinning;
    } else if (spinState == ESpinState::Spinning) {
        newSymbolsGrabbed = 0;
    } else if (spinState == ESpinState::SpinEnding) {
        updateSpinEnding();
    } else if (spinState == ESpinState::EndRollback) {
        spinState = ESpinState::Stopped;
        dragTo(0);
    }
}

void PlopReel::updateSpinEnding()
{
    // A frame of 1/60 second adds 50 cells.
    reelOffset += Time::delta() * JUMP_SPEED;
    if (!advanceTowardsStop()) {
        const float overshoot = reelGame->slotGameData->reelStopAmount;
        const bool hasLanded = hasReachedStop() && reelOffset >= overshoot;
        if (hasLanded) {
            reelOffset = overshoot;
            spinState = ESpinState::EndRollback;
            rollbackStartTime = Time::gameTime();
        }

        // A hit needs a landing, and landing leaves the ending state, so the bonus is counted once
        // a spin.
        const bool bonusHit = hasLanded && showsSymbolContaining("BN");
        if (bonusHit)
            ++engine()->bonusHits;
        engine()->playAnticipationSound(reelID - 1, bonusHit, false, hasLanded && showsTriggerSymbol(), 0);
    }
    slideSymbols(reelOffset);
}

} // namespace casino
