#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/wheel/WheelSliceController.h"
#include "core/waits/SkippableWait.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class BlinkingUISprite;
class MegaWheelOutcome;
class MegaWheelPick;
class SwipeableWheel;
class VisualEffectComponent;
class WheelPointer;
class WheelSlice;
class WheelSpinner;

/// The coin-pick mega wheel of the harbour machines: each coin raises a colour or every slice, lights a pointer or
/// raises its multiplier, or ends the picking; the wheel is then spun once by its button or a swipe, and every lit
/// pointer pays its slice times its multiplier.
class LLSChallengeWheel : public ChallengeGame {
public:
    static void describe(Description<LLSChallengeWheel>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.3f;
    static constexpr float SLICE_STEP = 0.4f;
    static constexpr float SPIN_NOW_REVEAL_DELAY = 0.5f;

    LLSChallengeWheel();

    void init() override;
    void onPickSelected(Ref<SceneObject> button);
    void spinClicked();

    float stopAngle() const;
    Shared<WheelPointer> pointer(int mask) const { return _pointers.valueOr(mask); }

protected:
    void update() override;

private:
    Routine setButtons(bool state, float delay);
    void updateWheelSlices(List<Shared<WheelSlice>> slices);
    void updateNextWheelSlice();
    Routine updateNextWheelSliceAfter(float delay);
    Routine revealPointer(int pointerMask, int coinIndex);
    Routine revealNextPick(float initialDelay);
    Routine rollupAndEnd();
    Routine removeWheelVFX(Ref<SceneObject> effect, float delay);
    void showSpinButton();
    void enableSwipeToSpin();
    void disableSwipeToSpin();
    void disableSpinButton();
    void playWheelSpinVFX();
    void onSwipeStart();
    void onWheelSpinComplete();
    void shootSparkles(Vec3 start, Vec3 end, Color color);
    void flipCoin(const Ref<SceneObject>& coin);
    void setBottomText(const std::string& key);
    void blinkBottomText();
    void setCoinPicture(int index, const std::string& sprite);
    void showCoinText(int index, const std::string& key);
    Ref<SceneObject> effectUnder(const Ref<SceneObject>& original, const Ref<Transform>& parent, Quat rotation);
    bool areCoinsUsedUp() const;

    Ref<SceneObject> wheel;
    Ref<Sprite> wheelSprite;
    List<Ref<Label>> wheelTexts;
    List<Ref<SceneObject>> buttonSelections;
    List<Ref<Sprite>> revealSelections;
    List<Ref<Label>> revealTexts;
    Ref<SceneObject> buttonParent;
    Ref<SceneObject> spinButton;
    Ref<SceneObject> endGameDesc;
    Ref<Label> winText;
    Ref<Label> bottomText;
    Ref<Label> multiplierText;
    Ref<Sprite> leftPointer;
    Ref<Sprite> middlePointer;
    Ref<Sprite> rightPointer;
    Ref<SceneObject> wheelPieceVfxTemplate;
    Ref<SceneObject> wheelAwardPieceVfxTemplate;
    Ref<SceneObject> pointerSparkleVfxTemplate;
    Ref<SceneObject> pointerExplosionVfxTemplate;
    Ref<SceneObject> wheelSpinVFX;
    Ref<SceneObject> coinFlipVFX;

    int _numSlices = 12;
    float _degreesPerSlice = 30;
    Shared<MegaWheelOutcome> _megaWheelOutcome;
    Shared<WheelSliceController> _wheelSliceController;
    Shared<WheelSpinner> _wheelSpinner;
    Shared<MegaWheelPick> _currWheelPick;
    int _revealCount = 0;
    int _wheelUpdateIndex = 0;
    List<Shared<WheelSlice>> slicesToUpdate;
    OrderedMap<int, Shared<WheelPointer>> _pointers;
    Ref<SceneObject> currentWheelVFX;
    Ref<VisualEffectComponent> _coinFlip;
    Ref<BlinkingUISprite> currentBlinkWidget;
    Ref<SwipeableWheel> swipeableWheel;
    Shared<SkippableWait> revealWait;
    bool hasShownSpinButton = false;
};

} // namespace casino
