/*
 * Declares a bonus wheel driven by a button or a swipe: processSpin and onWheelSpinComplete frame
 * each spin, and the private routines play the particles, reveal the slices and roll up the win.
 * The angles below share one unit, degrees, and build on a slice of 45.
 */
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

/// A wheel of eight slices, two of them ruby slippers, spun once a round: each round but the last upgrades the
/// slices with the next round's values, and the last spin's slice is paid.
class OzRubyWheel : public ChallengeGame {
public:
    static void describe(Description<OzRubyWheel>& type);

    // Half a slice: 45 / 2 = 22.5 degrees.
    static constexpr float WHEEL_ANGLE_PEG_START = 22.5f;
    static constexpr float WHEEL_ANGLE_PEG_END = 44.0f;
    static constexpr float POINTER_ANGLE_MAX = 35.0f;
    static constexpr float MUSIC_AFTER_SPIN_DELAY = 1.0f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr float TIME_AFTER_GAME = 0.5f;
    static constexpr int FIRST_SLIPPER_INDEX = 3;
    // Four places after the first slipper, so with slices numbered in order round the wheel the
    // two are 4 x 45 = 180 degrees apart, facing each other.
    static constexpr int SECOND_SLIPPER_INDEX = 7;
    // Five whole slices, 5 x 45 = 225; it has to change along with DEGREES_PER_SLICE to stay a
    // whole number of slices.
    static constexpr float WHEEL_FINAL_ANGLE = 225.0f;
    // Eight slices of 45 degrees fill the circle of 360.
    static constexpr float DEGREES_PER_SLICE = 45.0f;
    static constexpr const char* BACKGROUND_MUSIC = "ECwheelclick2spin0";
    static constexpr const char* SPINNING_MUSIC = "ECspinwheel0";
    // The same key as BACKGROUND_MUSIC, so a renamed sound has to be changed in both places.
    static constexpr const char* ENDING_MUSIC = "ECwheelclick2spin0";
    static constexpr const char* UPGRADE_LAND_SOUND = "ECrubyslipperupgrade0";
    static constexpr const char* UPGRADE_SOUND = "wheelspokesparklies";

    void init() override;
    void enableSpinButton(bool state);
    void enableSwipeToSpin();
    void disableSwipeToSpin();
    void processSpin();
    void toggleWinSlice(bool isActive);

    float stopAngle() const;

protected:
    void update() override;

private:
    void spinClicked();
    void onSwipeStart();
    void onWheelSpinComplete();
    Routine doStartSpinParticle();
    Routine doRevealSliceParticles();
    Routine revealSlice(Ref<Label> label, int64_t value, Ref<SceneObject> particleEffect);
    Routine rollupAndEnd();

    Ref<Button> spinButton;
    Ref<ColorTween> spinButtonFlasher;
    Ref<SceneObject> wheelParent;
    Ref<Sprite> wheelSprite;
    Ref<SceneObject> wheelPointer;
    List<Ref<Label>> wheelText;
    Ref<SceneObject> startSpinParticles;
    Ref<SceneObject> wheelWinParticles;
    List<Ref<SceneObject>> wheelRevealParticles;
    Ref<Label> finalWinText;
    List<Ref<SceneObject>> slipperGraphicObjects;
    Ref<Label> titleLabel;

    Shared<WheelOutcome> outcome;
    Shared<WheelPick> wheelPick;
    Shared<WheelSpinner> spinner;
    Ref<SwipeableWheel> swipeableWheel;
    int64_t winningAmount = 0;
    // Starts at one slice, 45 degrees, not at zero.
    float sliceDegreeTotal = DEGREES_PER_SLICE;
    bool isClockWise = true;
};

} // namespace casino
