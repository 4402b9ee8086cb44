#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "platform/math/Color.h"

namespace platform {
class Animator;
class ColorTween;
class ImageButton;
class Label;
class Widget;
} // namespace platform

namespace casino {

class WheelPick;
class WheelSpinner;

/// The pirates' treasure map: each X dug up holds credits, the skull that ends the hunt, or the chest that opens a
/// prize wheel, spun once by a swipe or its button.
class Ee01Pickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<Ee01Pickem>& type);

    static constexpr float DEGREES_PER_SLICE = 45.0f;
    static constexpr float INTRO_VO_VOLUME = 1.0f;
    static constexpr float INTRO_VO_PITCH = 0.0f;
    static constexpr float INTRO_VO_DELAY = 0.6f;
    static constexpr float LABEL_OFFSET = -67.5f;
    static constexpr float REVEAL_PICKS_WAIT = 1.0f;
    static constexpr float WHEEL_VFX_WAIT = 1.2f;
    static constexpr float WHEEL_END_WAIT = 1.0f;
    static constexpr float CREDITS_WAIT = 1.5f;
    static constexpr float HIDE_X_WAIT = 0.8f;
    static constexpr float POST_REVEAL_WAIT = 0.55f;
    static constexpr const char* INTRO_VO = "BonusWelcomeVOPirates";
    static constexpr const char* REVEAL_ADVANCE_X = "ShovelXSpot";
    static constexpr const char* REVEAL_OTHER_X = "FireballRevealX";
    static constexpr const char* REVEAL_BONUS = "RevealChest";
    static constexpr const char* REVEAL_GAME_OVER = "RevealSkull";
    static constexpr const char* WHEEL_BG_MUSIC = "WheelPrespinPirates";
    static constexpr const char* SUMMARY_VO = "BonusSummaryVOPirates";

    Ee01Pickem();

    void init() override;
    using PickingGame<PickemOutcome>::init;
    /// The wheel's stop angle, which brings the won slice under the pointer.
    float targetAngle() const;

    /// The layers on which the wheel's effects rest unseen and play seen.
    int restingEffectLayer = 8;
    int playingEffectLayer = 10;

protected:
    void update() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> pirateButton) override;

private:
    void showRevealItem(const Shared<PickemPick>& pick, const Ref<Widget>& xImage, int indexArray);
    Routine revealChests(bool wheelGame);
    void beginWheelGame();
    void enableSwipeToSpin();
    void disableSwipeToSpin();
    void spinClicked();
    void onSwipeStart();
    Routine beginWheelVFX();
    void onWheelSpinComplete();
    Routine endWheelGame();
    void endGame();
    /// The hunt is over: the headline says how, where the hint said how to dig.
    void showHeadline(const std::string& key);

    Ref<SceneObject> wheel;
    Ref<Widget> wheelSprite;
    List<Ref<Label>> wheelLabels;
    Ref<Label> instructionText;
    /// How to dig, under the headline until the hunt ends.
    Ref<SceneObject> mapHint;
    Ref<ColorTween> spinButtonTween;
    Ref<ImageButton> spinButtonImage;
    List<Ref<Animator>> burnVFX;
    List<Ref<Animator>> pickXVFX;
    Ref<Animator> wheelSpinVFX;
    Ref<Animator> pieSliceVFX;

    Shared<WheelSpinner> spinner;
    Shared<WheelPick> wheelResult;
    Color disabledColor;
};

} // namespace casino
