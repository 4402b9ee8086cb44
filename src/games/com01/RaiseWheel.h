#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class WheelOutcome;
class WheelSpinner;

/// The wheel that a raise leads to: eight slices of credits, each added to the win carried over from the envelopes.
class RaiseWheel : public ChallengeGame {
public:
    static void describe(Description<RaiseWheel>& type);

    static constexpr float DEGREES_PER_SLICE = 45.0f;
    static constexpr float WHEEL_FINAL_ANGLE = 112.5f;
    static constexpr const char* BACKGROUND_MUSIC = "BonusPortalBgVirorav";

    /// The screen that led here, which the wheel removes once it has taken over.
    static inline Ref<SceneObject> objectToDestroyOnLoad;

    void init() override;
    void startGame() override;

    float angleToStop() const { return _angleToStop; }

protected:
    void update() override;

private:
    void spinClicked();
    void startSpinningTheWheel();
    void onWheelSpinComplete();
    Routine finishGame();
    Ref<SceneObject> wheelObject() const;

    Ref<Label> winLabel;
    List<Ref<Label>> WheelLabels;
    Ref<SceneObject> wheelParent;
    Ref<Sprite> wheelSprite;
    Ref<SceneObject> spinParent;
    Ref<SceneObject> spinButtonEnabled;
    Ref<SceneObject> spinButtonDisabled;
    Ref<Label> spinLabel;
    Ref<SceneObject> wheelStartSpinParticles;
    Ref<SceneObject> particlesAroundPick;
    Ref<SceneObject> duduvidPointing;
    Ref<SceneObject> duduvidWinning;

    Shared<WheelOutcome> _wheelOutcome;
    float _angleToStop = 0;
    Shared<WheelSpinner> _spinScript;
    bool spinStarted = false;
};

} // namespace casino
