/*
 * Holds the scene parts and the state of a single run of the wheel bonus. init fills in the pick,
 * the resting angle and the multiplier, which the later steps read, and spinStarted turns true at
 * the click or the swipe and is not set back.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class CoinScript;
class WheelOutcome;
class WheelPick;
class WheelSpinner;

/// The high-limit wheel: sixteen values on twenty slice widths, four of them big, spun by the button or a swipe;
/// the value won is counted up, and a coin carries the bonus multiplier to it for a second count.
class Hi01Challenge : public ChallengeGame {
public:
    static void describe(Description<Hi01Challenge>& type);

    // Twenty widths of 18 degrees make the full 360. Twelve small values take one width and four
    // big ones two: 12 + 8 = 20.
    static constexpr int NUMBER_OF_SLICES = 20;
    static constexpr float DEGREES_PER_SLICE = 18;
    static constexpr float TIME_EXPAND_GAME = 1.5f;
    static constexpr float TIME_AFTER_GAME_ENDS = 1;
    static constexpr float MIN_TIME_POINTER_SHEEN = 2;
    static constexpr float MAX_TIME_POINTER_SHEEN = 7;
    static constexpr float MULTILIER_TRAVEL_TIME = 1;
    static constexpr float SPIN_EFFECT_TIME = 1.5f;
    static constexpr const char* INTRO_SOUND = "HL7TransitionToWheel";
    static constexpr const char* LAND_MILLION = "WheelStopBigAssHiLimit7";
    static constexpr const char* LAND_NORMAL = "WheelStopHiLimit7";
    // The entries lie as far apart as their number, 4, and isBigValue relies on this.
    static constexpr int BIG_SLICE_INDEXES[] = {0, 4, 8, 12};

    void init() override;
    void disableSwipeToSpin();

    float restingAngleOfWin() const { return restingAngle; }

protected:
    void update() override;

private:
    Routine expandGame();
    Routine pointerSheenCallback();
    void clickSpinButton();
    Routine clickSpinButtonEnumerator();
    void onSwipeStart();
    void onSwipeEnd();
    Routine prespinHandler();
    Routine endMainGame();
    Routine playPointerFade();
    bool isBigValue(int index) const;

    Ref<SceneObject> bonusWheel;
    Ref<Transform> spinningWheelSize;
    Ref<Label> instructionText;
    Ref<Label> winAmount;
    Ref<Label> multiplierAmount;
    Ref<SceneObject> gameScaler;
    Ref<SceneObject> bigWinEffect;
    Ref<SceneObject> smallWinEffect;
    Ref<SceneObject> startSpinEffect;
    Ref<Animator> pointerAnimator;
    Ref<Animator> spinAnimator;
    Ref<CoinScript> spinningCoin;
    List<Ref<Label>> wheelValues;
    List<Ref<Label>> wheelShadows;
    List<Ref<Animator>> bigAnimators;
    List<std::string> bigAnimationNames;

    // Null until the button's start effect is over; for a swipe it stays null.
    Shared<WheelSpinner> wheelSpinner;
    Shared<WheelOutcome> wheelOutcome;
    // Null when the outcome is absent or has no entry; init then ends the bonus and sets up no
    // wheel.
    Shared<WheelPick> pick;
    float restingAngle = 0;
    bool spinStarted = false;
    std::optional<CoroutineRepeater> pointerSheenRepeater;
    int64_t multiplier = 1;
};

} // namespace casino
