/*
 * Holds both halves of a bonus in one component: the spin of a wheel and the round of picks that
 * some slices lead to. The wheel's outcome, pick and spinner sit beside the pick round's outcome,
 * lists and counters. Two small inline readers give other code the selected character and the
 * credit pool stored for a character; the rest is declared here and defined elsewhere.
 */
#pragma once

#include "bonus/ChallengeGame.h"

#include <array>

namespace platform {
// Forward declarations are enough because the members hold these types only through Ref handles; a
// source file that calls into them needs their full headers.
class Animator;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class SwipeableWheel;
class WheelOutcome;
class WheelPick;
class WheelSpinner;

/// The boulevard's character wheel: five slices pay credits and five open a pick'em of three picks on the same
/// screen, whose progressive pick pays that character's pool.
class RURUChallengeWheel : public ChallengeGame {
public:
    static void describe(Description<RURUChallengeWheel>& type);

    // The values from 0 to 4 double as indexes: poolOf casts them straight into progPool, so a new
    // or reordered character must keep step with the five-entry arrays. None is -1 so that it
    // can't be mistaken for Miranda at 0.
    enum class CharacterEnum { None = -1, Miranda = 0, Charlotte = 1, Samantha = 2, Carrie = 3, MrBig = 4 };

    static constexpr int NUM_SLICES = 10;
    // Must change together with NUM_SLICES, since the slices have to fill the circle: 10 * 36 =
    // 360.
    static constexpr float DEGREES_PER_SLICE = 36.0f;
    static constexpr int TOTAL_NUM_TRIES = 3;
    static constexpr float MIN_TIME_BETWEEN_SHAKES = 2.0f;
    static constexpr float MAX_TIME_BETWEEN_SHAKES = 3.0f;
    static constexpr std::array<const char*, 5> CHARACTER_ICONS{
        "miranda_icon_m", "charlotte_icon_m", "samantha_icon_m", "carrie_icon_m", "MrBig_icon_m"};
    static constexpr std::array<const char*, 5> PROGRESSIVE_ITEM_ARRAY{
        "miranda_item_m", "charlotte_item_m", "samantha_item_m", "carrie_item_m", "mrBig_item_m"};
    // The suffix runs one ahead of the array index: index 0 holds the table ending in 1, index 4
    // the one ending in 5.
    static constexpr std::array<const char*, 5> BASE_PAYOUT_PAYTABLES{"ruru_100_common_pickem_1",
        "ruru_100_common_pickem_2", "ruru_100_common_pickem_3", "ruru_100_common_pickem_4", "ruru_100_common_pickem_5"};

    /// The character of a slice, or None for a slice that pays credits.
    static CharacterEnum characterOf(int sliceIndex);
    static const char* voiceOverOf(int sliceIndex);

    void init() override;
    void startGame() override;
    Routine spinClicked();
    void OnPickSelected(Ref<SceneObject> button);

    float stopAngle() const;
    CharacterEnum selected() const { return selectedCharacter; }
    // Takes one of the five characters only. The value is used as the index without a check, and
    // None would give -1, outside the array.
    int64_t poolOf(CharacterEnum character) const { return progPool[static_cast<int>(character)]; }

protected:
    void update() override;

private:
    void showSpinButton();
    void removeSwipeToSpin();
    Routine playSpinClickedAnimaiton();
    void onSwipeStarted();
    void onWheelSpinComplete();
    Routine rollupAndEnd();
    void showPickemGame();
    void shakeAPick();
    void onPickSelectedScaleAnimComplete(Ref<SceneObject> button);
    Routine revealItem(Ref<SceneObject> button);
    void ProgressiveRollUpCallback(int64_t rollupValue);
    Routine revealRemainingPicks();
    void setAlpha(float alpha);
    void FadeIn();
    void FadeOut();
    void endPicking();
    void writePicksRemaining();

    Ref<SceneObject> wheel;
    List<Ref<Label>> wheelTexts;
    Ref<Sprite> wheelSprite;
    Ref<SceneObject> spinButton;
    Ref<SceneObject> winBox;
    Ref<Label> winLabel;
    Ref<Label> winText;
    Ref<SceneObject> wheelWinBoxAnimation;
    Ref<SceneObject> winSliceAnimation;
    Ref<SceneObject> topPointerAnimation;
    Ref<SceneObject> wheelStartAnimationTemplate;
    Ref<Sprite> spinBoxWhiteTexture;
    List<Ref<Label>> progressivePools;
    List<Ref<SceneObject>> progressivePoolEffects;
    Ref<SceneObject> pickemParent;
    Ref<Animator> progressiveRoot;
    Ref<Sprite> progressiveIcon;
    List<Ref<Sprite>> progressiveItemIcons;
    Ref<Label> progressiveAmountLabel;
    Ref<Label> progressiveWinLabel;
    Ref<Label> picksRemainingLabel;
    List<Ref<SceneObject>> picks;
    List<Ref<Label>> reveals;
    List<Ref<Sprite>> characterIconReveals;
    Ref<SceneObject> progressiveWinAnimation;
    Ref<SceneObject> pickemWinBoxAnimation;

    Shared<WheelOutcome> wheelOutcome;
    Shared<WheelPick> wheelPick;
    Shared<WheelSpinner> wheelSpinner;
    Ref<SwipeableWheel> swipeableWheel;
    CharacterEnum selectedCharacter = CharacterEnum::None;
    // The braces zero the entries, so poolOf reads 0 until a pool is filled in.
    std::array<int64_t, 5> progPool{};
    Shared<PickemOutcome> pickemOutcome;
    int numPicksMade = 0;
    bool pickClickedLock = false;
    List<Ref<SceneObject>> unrevealedPicks;
    int lastRnd = -1;
    float shakeTimer = 0;
    bool isRevealingPicks = false;
    bool hasSpun = false;
};

} // namespace casino
