#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Sweeps a spotlight back and forth over its stop positions while the reels spin, and brings it to rest over the
/// position that the outcome names, the first reel of the window that the spin pays, before the reels are told to stop.
class SlidingSpotlightModule : public SlotModule {
public:
    static void describe(Description<SlidingSpotlightModule>& type);

    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecutePreReelsStopSpinning() override { return true; }
    Routine executePreReelsStopSpinning() override;

    /// Sweeps until the reels are about to stop, one sweep after another.
    Routine startSpotlightMovement();
    /// One sweep from an end, or from the resting position, to the other end.
    Routine moveSpotlight();
    Routine slide(Ref<SceneObject> target);

    Ref<SceneObject> slidingObject;
    List<Ref<SceneObject>> stopPositions;
    float SLIDE_SPEED = 1;
    int preStopSlideCount = 0;
    int stopPositionIndex = 0;
    bool initiateReelStop = false;
    bool isSliding = false;

private:
    /// Stops only after its sweep, which the stopping routine lets end first so that one sweep drives the spotlight.
    Shared<RuxoCoroutine> freeMovement;
    /// Where the spotlight stands among the stop positions, or -1 between them.
    int currentStopPosition() const;
};

} // namespace casino
