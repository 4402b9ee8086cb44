#pragma once

#include "bonus/wheel/MegaWheelGame.h"

#include <array>

namespace platform {
class Widget;
} // namespace platform

namespace casino {

class WheelPointerWithGlow;

/// Teddy's kiss-pick wheel: each pair of lips raises a colour or every slice, lights a pointer or raises its
/// multiplier, or sends the bottle spinning; the wheel then stops where the server says, and every lit pointer pays
/// its slice times its multiplier.
class ted01WheelGame : public MegaWheelGame {
public:
    static void describe(Description<ted01WheelGame>& type);

    static constexpr float BUTTONS_BACK_AFTER_SLICES = 1;
    static constexpr float BUTTON_HIDE_DELAY = 0.833f;
    static constexpr const char* PICK_ME_ROUTINE = "pickMeButtonAnimations";

protected:
    const Dress& dress() const override;
    Shared<WheelPointer> makePointer(int index, int mask, Ref<Sprite> sprite, Ref<Label> multiplierLabel) override;
    void startPicking() override;
    void onButtonPicked(const Ref<SceneObject>& button) override;
    void updateWheelSlices(List<Shared<WheelSlice>> slices) override;
    void onBoostRevealed(bool allSlices) override;
    Routine revealPointer(int mask, int index) override;
    void onSpinNowRevealed() override;
    void onButtonsBack() override;
    void onPickingEnded() override;
    void onWheelStopped() override;
    void showPayingPointer(const WheelPointer& pointer, int slice) override;
    void onRollupStarted() override;

private:
    Routine delayedSetActive(Ref<SceneObject> object, bool state, float delay);
    Routine updateNextWheelSlice(float delay, int k);
    Routine playKissSounds();
    Routine displayWheelBonusText(std::string textKey, float delay);
    Routine pickMeButtonAnimations();
    void startSpin();
    void shootSparkles(Vec3 origin, Vec3 target, Color color);
    Routine animateUITextureColor(Ref<Widget> texture, Color color, float duration, float delay);
    Routine pulseSlice(Ref<Transform> target);

    Ref<Transform> wheelTextParent;
    List<Ref<Label>> wheelBonusText;
    Ref<Widget> bottleSpin;
    Ref<SceneObject> leftPointerGlow;
    Ref<SceneObject> middlePointerGlow;
    Ref<SceneObject> rightPointerGlow;
    Ref<SceneObject> leftAnticipation;
    Ref<SceneObject> middleAnticipation;
    Ref<SceneObject> rightAnticipation;
    Ref<SceneObject> winBoxGlow;
    List<Ref<SceneObject>> couchKisses;

    int _activeWheelBonusText = 0;
    std::array<bool, 2> _finishShowingWheelBonusText{false, false};
    /// How often each banner label has been taken for a message, so that a message leaving hides its label only while
    /// no newer message has taken it again.
    std::array<int, 2> _wheelBonusTextShows{0, 0};
};

} // namespace casino
