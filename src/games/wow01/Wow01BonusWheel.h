#pragma once

#include "games/wow/WorldOfWheelsBonus.h"
#include "platform/math/Color.h"

namespace platform {
class Label;
class Sprite;
class TextureWidget;
} // namespace platform

namespace casino {

class SkippableWait;
class ThreeColorWheelPickOutcomeManager;
class WheelOutcome;
class WheelPick;
class WheelSpinner;

/// The wheel of wow01. A pick lights some of its three pointers, and each of those wins the slice that stops under it.
class Wow01BonusWheel : public WorldOfWheelsBonus {
public:
    static void describe(Description<Wow01BonusWheel>& type);

    enum class BonusStates {
        GAME_BEGIN,
        PICK_MADE_ANIMATING,
        PICK_MADE_READY_TO_SPIN,
        WHEEL_SPIN,
        WHEEL_FINISHED_SPINNING
    };

    void init() override;
    void clickBonusButton(const Ref<SceneObject>& clickedSprite);
    void clickSpinButton();

protected:
    void update() override;

private:
    void readSlices();

    static std::string maskOf(int value, int pins);
    /// The places in `wheelPins` of the pointers that are lit, in the order of the mask.
    List<int> litPins() const;
    void playRevealSound() const;
    Routine displayResultsOfChoice(Ref<SceneObject> clickedSprite);
    void offerSpin();
    void toggleSpinState(bool isOn);
    void enableSwipeToSpin();
    void onSwipeStart();
    void onWheelStop();
    Routine endMainBonusGame();
    Routine highlightWinBoxes();
    void playSparkleTrailAnimation(const Ref<SceneObject>& clickedSprite);
    void addSparkleTrail(Vec3 start, Vec3 finish);
    Routine explosionEffect(Ref<SceneObject> pinToTarget);
    void playLeftWheelExplosion();
    Routine pingPongAnimateColorOfUISpriteArray(
        List<Ref<Sprite>> spriteList, Color animateTo, BonusStates stateToEndOn, float duration);

    Ref<ThreeColorWheelPickOutcomeManager> managerOfResultOfChoices;
    List<Ref<Sprite>> pickButtons;
    Ref<SceneObject> bonusWheelPanel;
    Ref<SceneObject> bonusWheel;
    Ref<Sprite> wheelSprite;
    List<Ref<Label>> wheelLabels;
    /// Red, green and blue, from left to right.
    List<Ref<SceneObject>> wheelPins;
    List<Ref<SceneObject>> highlightPos;
    Ref<Label> winAmountForPureCredits;
    Ref<SceneObject> spinButtonEnabled;
    Ref<SceneObject> spinButtonDisabled;
    Ref<Label> spinText;
    Ref<Label> bannerLabel;
    Ref<TextureWidget> backgroundUITexture;
    Ref<Transform> spinFrameParent;
    Ref<Transform> winFrameParent;
    Ref<SceneObject> explosionEffectTemplate;
    Ref<SceneObject> whiteWheelExplosionVFX;
    Ref<SceneObject> sparkleTrailVFX;
    Ref<SceneObject> piePieceHeighlightVFX;
    float delayBetweenAnimations = 0.5f;

    BonusStates currentState = BonusStates::GAME_BEGIN;
    Shared<WheelOutcome> wheelOutcome;
    Shared<WheelPick> wheelPick;
    /// A bit for each pointer that is lit.
    int wheelPickValue = 0;
    /// The same bits as digits, one for each pin, the highest pin first.
    std::string wheelPickMask = "000";
    float wheelPointerRestingAngle = 0;
    int64_t finalResultValue = 0;
    int playerSelection = 0;
    Shared<WheelSpinner> wheelSpinningObject;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    // The effects made last from their templates; a trail and a highlight are left where they were put.
    Ref<SceneObject> _whiteWheelExplosionVFX;
    Ref<SceneObject> _sparkleTrailVFX;
    Ref<SceneObject> _piePieceHeighlightVFX;
};

} // namespace casino
