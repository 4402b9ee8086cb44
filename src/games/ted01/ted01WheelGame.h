#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/wheel/WheelSliceController.h"
#include "core/waits/SkippableWait.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"

#include <array>

namespace platform {
class Label;
class Sprite;
class Widget;
} // namespace platform

namespace casino {

class MegaWheelOutcome;
class MegaWheelPick;
class WheelPointerWithGlow;
class WheelSlice;
class WheelSpinner;

/// Teddy's kiss-pick wheel: each pair of lips raises a colour or every slice, lights a pointer or raises its
/// multiplier, or sends the bottle spinning; the wheel then stops where the server says, and every lit pointer pays
/// its slice times its multiplier.
class ted01WheelGame : public ChallengeGame {
public:
    static void describe(Description<ted01WheelGame>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.3f;
    static constexpr float SLICE_STEP = 0.4f;
    static constexpr float BUTTONS_BACK_AFTER_SLICES = 1;
    static constexpr float BUTTON_HIDE_DELAY = 0.833f;
    static constexpr float SPIN_NOW_REVEAL_DELAY = 0.5f;
    static constexpr const char* PICK_ME_ROUTINE = "pickMeButtonAnimations";

    ted01WheelGame();

    void init() override;
    void onPickSelected(Ref<SceneObject> button);

    /// The rest angle that brings the stop slice and the next two under the three pointers.
    float stopAngle() const;
    const WheelSliceController& sliceController() const { return *_wheelSliceController; }
    Shared<WheelPointerWithGlow> pointer(int mask) const { return _pointers.valueOr(mask); }

protected:
    void update() override;

private:
    Routine setButtons(bool state, float delay);
    Routine delayedSetActive(Ref<SceneObject> object, bool state, float delay);
    void updateWheelSlices(List<Shared<WheelSlice>> slices);
    Routine updateNextWheelSlice(float delay, int k);
    Routine revealPointer(int mask, int index);
    Routine revealNextPick(float initialDelay);
    Routine playKissSounds();
    Routine displayWheelBonusText(std::string textKey, float delay);
    Routine pickMeButtonAnimations();
    void startSpin();
    void onWheelSpinComplete();
    Routine rollupAndEnd();
    void shootSparkles(Vec3 origin, Vec3 target, Color color);
    Routine animateUITextureColor(Ref<Widget> texture, Color color, float duration, float delay);
    Routine pulseSlice(Ref<Transform> target);
    /// A pick's icon and caption, in colour for the player's own pick or greyed for the rest.
    void showReveal(int index, const MegaWheelPick& pick, bool greyed);
    void setIcon(int index, const std::string& sprite);
    void showCaption(int index, const std::string& key);
    /// Once every button is used the wheel spins, whatever the last pick was.
    bool areButtonsUsedUp() const;

    Ref<SceneObject> wheel;
    List<Ref<SceneObject>> buttonSelections;
    List<Ref<Sprite>> revealSelections;
    List<Ref<Label>> wheelTexts;
    List<Ref<Label>> revealTexts;
    Ref<SceneObject> wheelPieceVfxTemplate;
    Ref<Transform> wheelTextParent;
    List<Ref<Label>> wheelBonusText;
    Ref<Widget> bottleSpin;
    Ref<Label> winText;
    Ref<Label> multiplierText;
    Ref<Sprite> leftPointer;
    Ref<Sprite> middlePointer;
    Ref<Sprite> rightPointer;
    Ref<SceneObject> leftPointerGlow;
    Ref<SceneObject> middlePointerGlow;
    Ref<SceneObject> rightPointerGlow;
    Ref<SceneObject> leftAnticipation;
    Ref<SceneObject> middleAnticipation;
    Ref<SceneObject> rightAnticipation;
    Ref<SceneObject> pointerSparkleVfxTemplate;
    Ref<SceneObject> wheelSpinVFX;
    Ref<SceneObject> winBoxGlow;
    List<Ref<SceneObject>> couchKisses;

    int _numSlices = 12;
    float _degreesPerSlice = 30;
    Shared<MegaWheelOutcome> _megaWheelOutcome;
    Shared<MegaWheelPick> _currWheelPick;
    Shared<WheelSliceController> _wheelSliceController;
    OrderedMap<int, Shared<WheelPointerWithGlow>> _pointers;
    Shared<WheelSpinner> _wheelSpinner;
    int _revealCount = 0;
    List<Shared<WheelSlice>> slicesToUpdate;
    int _activeWheelBonusText = 0;
    std::array<bool, 2> _finishShowingWheelBonusText{false, false};
    Shared<SkippableWait> revealWait;
    bool hasSpun = false;
};

} // namespace casino
