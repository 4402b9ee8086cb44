#pragma once

#include "bonus/modular/ModularChallengeGameVariant.h"

namespace platform {
class Animator;
}

namespace casino {

class WheelSpinner;

/// Plays a round as one spin of a wheel, which the player starts with the spin button or a swipe and which comes to
/// rest on the slice that the outcome chose; its modules show and pay that slice.
class ModularWheelGameVariant : public ModularChallengeGameVariant {
public:
    static void describe(Description<ModularWheelGameVariant>& type);

    Routine roundStart() override;

    void spinButtonPressed();
    void spinSwipe(float startingVelocity, bool clockwise);
    /// Where the wheel must be handed to rest on this round's slice, whichever way it turns. Not a number when the
    /// round's slice cannot be placed.
    float computeRequiredRotation(bool clockwise);
    float getAngleFromRound(Shared<ModularChallengeGameOutcomeRound> currentRound);
    Routine spinStart(float winRotation, float startingVelocity, bool clockwise);
    void onSpinComplete();
    Routine spinComplete();
    /// The template's counterpart of an editor's check: tells the modules when the number of slices has changed.
    void validateSliceCount(bool isPlaying);

    Ref<SceneObject> wheelToSpin;
    int WHEEL_SLICES = 0;
    int OLD_WHEEL_SLICES = 0;
    Ref<Animator> wheelFX;
    bool useRelativeMultiplierAsCurrentMultiplier = false;
    bool clockwise = true;
    std::string WHEEL_START_ANIM_KEY = "wheel_start";
    bool handleWheelStopSoundsInModule = false;

    Shared<WheelSpinner> wheelSpinner;
    bool spinStarted = false;

private:
    void requestSpin(float startingVelocity, bool isClockwise);
};

} // namespace casino
