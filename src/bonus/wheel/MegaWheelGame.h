#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/wheel/WheelSliceController.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"
#include "ui/touch/SkippableWait.h"

#include <array>

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class MegaWheelOutcome;
class MegaWheelPick;
class WheelPointer;
class WheelSlice;
class WheelSpinner;

/// A mega wheel picked before its one spin. Each button shows the next pick of the server's order: a boost of one
/// colour of slices or of all of them, a pointer lit or raised, or "spin now", which ends the picking. The buttons
/// left then show greyed what they held, the wheel stops on the server's slice and every lit pointer pays its slice
/// times its multiplier. A machine dresses it with its pictures, sounds and timings, and says how the spin starts.
class MegaWheelGame : public ChallengeGame {
public:
    static void describe(Description<MegaWheelGame>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.3f;
    static constexpr float SLICE_STEP = 0.4f;
    static constexpr float SPIN_NOW_REVEAL_DELAY = 0.5f;

    MegaWheelGame();

    /// What a machine's wheel shows and plays where the game is the same.
    struct Dress {
        /// The reveal of a colour's boost, in the board's order of colours; none leaves the picture as it is.
        std::array<const char*, 4> groupIcons;
        /// The reveal and the sparkle of each pointer, in mask order.
        std::array<const char*, 3> pointerIcons;
        std::array<Color, 3> pointerColors;
        const char* spinNowIcon;
        const char* spinNowCaption;
        const char* spinNowSound;
        const char* allBoostIcon;
        /// The player's own pick of a boost of every slice shows this caption, or none.
        const char* allBoostCaption;
        /// Played for each greyed reveal until the player taps.
        const char* otherRevealSound;
        /// Added to the stop slice's angle, for art whose slices are not centred under the pointers.
        float restAngleOffset;
        /// Whether a reveal's icon takes its sprite's own size.
        bool iconsAtPixelSize;
    };

    void init() override;
    bool hasNothingToPlay() const override;
    void onPickSelected(Ref<SceneObject> button);

    /// The rest angle that brings the stop slice and the next two under the three pointers.
    float stopAngle() const;
    const WheelSliceController& sliceController() const { return *_wheelSliceController; }
    Shared<WheelPointer> pointer(int mask) const { return _pointers.valueOr(mask); }

protected:
    virtual const Dress& dress() const = 0;

    /// The machine's part of a click before the pick is read: its animation, sounds and the button's going.
    virtual void onButtonPicked(const Ref<SceneObject>& button) = 0;
    /// The machine's part of init, once the slices and pointers are made: the picking's first looks and sounds.
    virtual void startPicking() = 0;
    /// Raises the slices of a boost, each step in the machine's own time, and gives the buttons back after.
    virtual void updateWheelSlices(List<Shared<WheelSlice>> slices) = 0;
    /// What follows a boost's reveal beside its slices: sounds and messages.
    virtual void onBoostRevealed(bool allSlices) {}
    virtual Routine revealPointer(int mask, int index) = 0;
    /// The spin-now pick's own sound and messages.
    virtual void onSpinNowRevealed() {}
    /// The order ran out on this click.
    virtual void onOrderRanOut() {}
    /// What the buttons coming back shows.
    virtual void onButtonsBack() {}
    /// Every button has been used: the wheel is spun, or offered to the player.
    virtual void onPickingEnded() = 0;
    virtual void onWheelStopped() {}
    /// A lit pointer pays the slice under it.
    virtual void showPayingPointer(const WheelPointer& pointer, int slice) {}
    virtual void onRollupStarted() {}
    virtual Shared<WheelPointer> makePointer(int index, int mask, Ref<Sprite> sprite, Ref<Label> multiplierLabel);

    Routine setButtons(bool state, float delay);
    Routine revealNextPick(float initialDelay);
    /// The end of a pointer's reveal: its sprite shows, it is lit and raised, and the buttons come back.
    void lightPointer(WheelPointer& pointer);
    void startSpinner();
    void onWheelSpinComplete();
    void setIcon(int index, const std::string& sprite);
    void showCaption(int index, const std::string& key);
    static void setCollider(const Ref<SceneObject>& button, bool state);

    void update() override;

    Ref<SceneObject> wheel;
    List<Ref<SceneObject>> buttonSelections;
    List<Ref<Sprite>> revealSelections;
    List<Ref<Label>> wheelTexts;
    List<Ref<Label>> revealTexts;
    Ref<SceneObject> wheelPieceVfxTemplate;
    Ref<Label> winText;
    Ref<Label> multiplierText;
    Ref<Sprite> leftPointer;
    Ref<Sprite> middlePointer;
    Ref<Sprite> rightPointer;
    Ref<SceneObject> pointerSparkleVfxTemplate;
    Ref<SceneObject> wheelSpinVFX;

    int _numSlices = 12;
    float _degreesPerSlice = 30;
    Shared<MegaWheelOutcome> _megaWheelOutcome;
    Shared<MegaWheelPick> _currWheelPick;
    Shared<WheelSliceController> _wheelSliceController;
    OrderedMap<int, Shared<WheelPointer>> _pointers;
    Shared<WheelSpinner> _wheelSpinner;
    int _revealCount = 0;
    List<Shared<WheelSlice>> slicesToUpdate;
    Shared<SkippableWait> revealWait;
    bool isPickingOver = false;

private:
    void endPicking();
    /// A pick's icon and caption, in colour for the player's own pick or greyed for the rest.
    void showReveal(int index, const MegaWheelPick& pick, bool greyed);
    void revealChosenPick(int index);
    bool areButtonsUsedUp() const { return _revealCount >= buttonSelections.count(); }
    Routine rollupAndEnd();
};

} // namespace casino
