#pragma once

#include "bonus/wheel/MegaWheelGame.h"

namespace casino {

class BlinkingUISprite;
class SwipeableWheel;
class VisualEffectComponent;

/// The coin-pick mega wheel of the harbour machines: each coin raises a colour or every slice, lights a pointer or
/// raises its multiplier, or ends the picking; the wheel is then spun once by its button or a swipe, and every lit
/// pointer pays its slice times its multiplier.
class LLSChallengeWheel : public MegaWheelGame {
public:
    static void describe(Description<LLSChallengeWheel>& type);

    void spinClicked();

protected:
    const Dress& dress() const override;
    void startPicking() override;
    void onButtonPicked(const Ref<SceneObject>& button) override;
    void updateWheelSlices(List<Shared<WheelSlice>> slices) override;
    void onBoostRevealed(bool allSlices) override;
    Routine revealPointer(int pointerMask, int coinIndex) override;
    void onSpinNowRevealed() override;
    void onOrderRanOut() override;
    void onButtonsBack() override;
    void onPickingEnded() override;
    void onWheelStopped() override;
    void showPayingPointer(const WheelPointer& pointer, int slice) override;

private:
    void updateNextWheelSlice();
    Routine updateNextWheelSliceAfter(float delay);
    Routine removeWheelVFX(Ref<SceneObject> effect, float delay);
    void showSpinButton();
    void enableSwipeToSpin();
    void disableSwipeToSpin();
    void disableSpinButton();
    void playWheelSpinVFX();
    void onSwipeStart();
    void shootSparkles(Vec3 start, Vec3 end, Color color);
    void flipCoin(const Ref<SceneObject>& coin);
    void setBottomText(const std::string& key);
    void blinkBottomText();
    Ref<SceneObject> effectUnder(const Ref<SceneObject>& original, const Ref<Transform>& parent, Quat rotation);

    Ref<Sprite> wheelSprite;
    Ref<SceneObject> buttonParent;
    Ref<SceneObject> spinButton;
    Ref<SceneObject> endGameDesc;
    Ref<Label> bottomText;
    Ref<SceneObject> wheelAwardPieceVfxTemplate;
    Ref<SceneObject> pointerExplosionVfxTemplate;
    Ref<SceneObject> coinFlipVFX;

    int _wheelUpdateIndex = 0;
    Ref<SceneObject> currentWheelVFX;
    Ref<VisualEffectComponent> _coinFlip;
    Ref<BlinkingUISprite> currentBlinkWidget;
    Ref<SwipeableWheel> swipeableWheel;
};

} // namespace casino
