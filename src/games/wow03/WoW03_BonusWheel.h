#pragma once

#include "games/wow/WorldOfWheelsBonus.h"

namespace platform {
class Label;
class Widget;
} // namespace platform

namespace casino {

class SwipeableWheel;
class WheelOutcome;
class WheelPick;
class WheelSpinner;

/// The wheel of wow03, spun again while its stop says "continue": each round raises the slices' values, the blank Big
/// Ben slice among them, and the last round's slice is paid.
class WoW03_BonusWheel : public WorldOfWheelsBonus {
public:
    static constexpr float SLICE_DEGREES = 36;
    static constexpr float SHOW_TIME = 1;
    static constexpr float END_PAUSE = 2;

    static void describe(Description<WoW03_BonusWheel>& type);

    void init() override;
    void clickSpinButton();
    void onSwipeStart();
    void onSwipeEnd();
    void setSpinButtonActive(bool theBool);
    void disableSwipeToSpin();
    void endWheelSpin();
    Routine updateWheelSlices(bool firstLoad);
    Routine endMainGame();
    Routine highlightWheelSpin();
    Routine highlightPieSlice();
    Routine highlightUpgradedSlices();
    Routine showFireworks();

    Shared<WheelPick> pick;
    float restingAngle = 0;
    Shared<WheelSpinner> wheelSpinner;
    Ref<SwipeableWheel> swipeableWheel;

protected:
    void update() override;

private:
    Routine showFor(Ref<SceneObject> shown, float seconds);

    Ref<SceneObject> bonusWheel;
    /// The wheel's picture, which gives the swipe its area.
    Ref<Widget> wheelSprite;
    Ref<SceneObject> spinButtonEnabled;
    Ref<SceneObject> spinButtonDisabled;
    Ref<SceneObject> bigBenSlice;
    Ref<Label> spinText;
    Ref<SceneObject> wheelPin;
    Ref<Label> winAmount;
    List<Ref<Label>> wheelValues;
    Ref<SceneObject> wheelSpinfx;
    Ref<SceneObject> piePieceHeighlightVFX;
    Ref<SceneObject> sliceReveal;
    Ref<SceneObject> fireworks;
    Ref<SceneObject> bigBenIncreaseAnimatedText;
    Ref<SceneObject> clickToStartAnimatedText;
    Ref<SceneObject> wheelValuesIncreasedAnimatedText;
    List<Ref<SceneObject>> sliceReveals;
    std::string wheelPointersStopID;
    Shared<WheelOutcome> wheelOutcome;
    /// Where a counter-clockwise swipe puts the mirrored spin effect, in the world.
    Vec3 mirroredSpinfxPosition{50.00095f, 0.1020506f, 3.75f};
    /// Where the template put it, for a clockwise swipe after a counter-clockwise one.
    Vec3 spinfxPosition;
};

} // namespace casino
