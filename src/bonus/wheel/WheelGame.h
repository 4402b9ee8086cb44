#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class Button;
class ColorTween;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class SwipeableWheel;
class WheelOutcome;
class WheelPick;
class WheelSpinner;

/// The plain wheel bonus: the player spins by button or by swipe, and the wheel stops on the server's slice.
class WheelGame : public ChallengeGame {
public:
    static void describe(Description<WheelGame>& type);

    static constexpr float TIME_TO_SHOW_WINNING_SLICE_ANIM = 2;

    void init() override;
    void startGame() override;
    void spinClicked();
    void enableSpinButton(bool state);

    /// The wheel's z angle when the winning slice is under the pointer.
    virtual float getFinalSpinDegress();
    /// How far a pointer is deflected by the peg that passes it: nothing until `pegStart` degrees into a slice, then
    /// up to `mostDegrees` at `pegEnd`, and nothing beyond; the other way for a counter-clockwise spin.
    static float pointerSwing(
        float rotationAngle, float degreesPerSlice, float pegStart, float pegEnd, float mostDegrees, bool isClockWise);

    Ref<SceneObject> wheel;
    /// The object that turns.
    Ref<SceneObject> wheelParent;
    /// Gives the size of the swipe area.
    Ref<Transform> wheelTransform;
    bool setSwipeableSizeFromTargetCollider = false;
    int numSlices = 10;
    /// One for each slice that pays credits.
    List<Ref<Label>> wheelTexts;

    Ref<SceneObject> wheelPointer;
    bool isPointerMovedWithSpin = false;
    /// The pointer swings between these two angles within a slice.
    float wheelPointerAngleStart = 22.5f;
    float wheelPointerAngelEnd = 44;
    float pointerAngleMax = 35;

    Ref<Button> spinButton;
    Ref<ColorTween> spinButtonFlasher;
    Ref<Sprite> spinBoxWhiteTexture;
    Ref<SceneObject> winBox;
    Ref<Label> winLabel;
    Ref<Label> winText;
    List<Ref<Label>> progressivePoolTexts;
    List<Ref<SceneObject>> progressivePoolEffects;

    Ref<SceneObject> wheelStartAnimationObject;
    Ref<SceneObject> wheelWinBoxAnimation;
    Ref<SceneObject> winSliceAnimation;
    Ref<SceneObject> topPointerAnimation;
    bool playWheelStartAnimationBeforeWheelSpin = false;
    bool isPlayingCrowdNoises = true;

protected:
    bool isWheelGame() const override { return true; }
    bool hasNothingToPlay() const override;

    void update() override;
    void enableSwipeToSpin();
    void initSwipeableWheel();
    void disableSwipeToSpin();
    virtual Routine onSpinClickedCoroutine();
    Routine startSpinFromClickCoroutine();
    virtual void onSwipeStart();

    /// What goes on around the wheel while it turns.
    virtual Routine processSpin();
    void playWheelStartAnimation();
    virtual void onWheelSpinComplete();
    Routine showWinSliceAnimation();
    virtual Routine animateScore();
    virtual Routine rollupAndWaitForNextSpin();
    virtual Routine rollupAndEnd();
    /// What a slice of so many credits shows: what it pays at the player's bet, unless the wheel shows the bet's
    /// multiplier as a step of its own.
    virtual int64_t sliceCredits(int64_t credits) const;

    /// Passes over a part that the template leaves out.
    static void show(const Ref<SceneObject>& part, bool isShown = true);

    Shared<WheelOutcome> outcome;
    /// The spin that is being played.
    Shared<WheelPick> wheelPick;
    Ref<SwipeableWheel> swipeableWheel;
    Shared<WheelSpinner> spinner;
    List<int64_t> progressivePoolValues;
    float degreesPerSlice = 0;
    int64_t finalPayout = 0;
    bool isClockWise = true;

private:
    void writeSlices();
    void writeProgressivePools();

    /// The edge of each slice pushes the pointer aside as it comes by.
    float pointerSwing() const;

    /// The spin for which the button was last switched on.
    Shared<WheelPick> offeredPick;
};

} // namespace casino
