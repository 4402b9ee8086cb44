#pragma once

#include "bonus/ChallengeGame.h"

#include <array>

namespace platform {
class Animator;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class SwipeableWheel3d;
class WheelOutcome;
class WheelPick;
class WheelSpinner3d;

/// The chase's drum wheel: four panels pay credits and four hold a character, whose panel opens a pick'em of three
/// picks on the same screen, where the character wins that pool's amount.
class T201Wheel : public ChallengeGame {
public:
    static void describe(Description<T201Wheel>& type);

    static constexpr std::array<const char*, 4> BASE_PAYOUT_PAYTABLES{
        "t2_common_pickem_1", "t2_common_pickem_2", "t2_common_pickem_3", "t2_common_pickem_4"};
    static constexpr int TOTAL_NUM_TRIES = 3;

    /// The rest angle of a slice: 45 degrees a slice from -45 for slice 0; 0 for an index off the drum.
    static int stopAngleOf(int winIndex);
    /// The pool of a character's slice, or -1.
    static int poolOf(int winIndex);
    static const char* voiceLineOf(int winIndex);

    void init() override;
    void startGame() override;
    Routine spinClicked();
    Routine OnPickSelected(Ref<SceneObject> button);

    int stopAngle() const { return _stopAngle; }
    int correctPool() const { return correctArrayIndex; }
    int64_t pool(int index) const { return progPool[index]; }

protected:
    void lateUpdate() override;
    void update() override;

private:
    void showSpinButton();
    void disableSwipeToSpin();
    Routine preSpin();
    void onSwipeStarted();
    void onWheelSpinComplete();
    Routine rollupAndEnd();
    void showPickemGame();
    Routine shakeItems();
    Routine revealItem(Ref<SceneObject> button);
    Routine rollProgressiveWin(int64_t from, int64_t to);
    void ProgressiveRollUpCallback(int64_t rollupValue);
    Routine playReturnAnimation();
    Routine revealRemainingPicksAfter(float delay);
    Routine revealRemainingPicks();
    Routine endGameAfter(float delay);
    void endGame();
    void updateCreditsRoll(int64_t value);
    void writePicksRemaining();
    void setPickCollidersEnabled(bool enabled);
    void switchOffItemColliders();

    Ref<SceneObject> carousel;
    Ref<SceneObject> carouselValues;
    List<Ref<Label>> wheelTexts;
    Ref<SceneObject> spinButton;
    Ref<Label> winText;
    List<Ref<Label>> progressivePools;
    Ref<SceneObject> wheelStartAnimationTemplate;
    Ref<SceneObject> wheelWinBoxAnimation;
    Ref<SceneObject> spinTitleText;
    Ref<SceneObject> pickemParent;
    Ref<SceneObject> wheelParent;
    Ref<Sprite> progressiveIcon;
    List<std::string> progressiveIconArray;
    List<std::string> characterIcons;
    List<std::string> progressiveItemArray;
    List<Ref<Sprite>> progressiveItemIcons;
    Ref<Label> progressiveWinLabel;
    Ref<Label> progressiveAmountLabel;
    Ref<Label> picksRemainingLabel;
    List<Ref<SceneObject>> picks;
    List<Ref<Label>> reveals;
    List<Ref<SceneObject>> explosionEffects;
    List<Ref<SceneObject>> sheenEffects;
    Ref<Animator> topPanel;
    Ref<SceneObject> barExplosion;

    Shared<WheelOutcome> wheelOutcome;
    Shared<WheelPick> wheelPick;
    Shared<WheelSpinner3d> wheelSpinner;
    Shared<PickemOutcome> pickemOutcome;
    std::array<int64_t, 4> progPool{};
    std::string selectedCharacter;
    int lastRnd = -1;
    int numTries = 0;
    int correctArrayIndex = -1;
    int _stopAngle = 0;
    bool hasSpun = false;
    /// The character's rollup tells its end once, by its last value or, for a pool of nothing, by ending.
    bool hasProgressiveRollupEnded = true;
    bool hasEnded = false;
};

} // namespace casino
