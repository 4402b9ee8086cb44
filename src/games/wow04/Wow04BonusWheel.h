#pragma once

#include "games/wow/WorldOfWheelsBonus.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class SkippableWait;
class WheelOutcome;
class WheelPick;
class WheelPickOutcomeManager;
class WheelSpinner;

/// The double wheel of wow04. A pick lights some of six pins: the three blue ones win slices of the left wheel, the
/// three red ones slices of the right; the wheels that have a lit pin are spun, and every lit pin's slice is paid.
class Wow04BonusWheel : public WorldOfWheelsBonus {
public:
    enum class bonusStates {
        GAME_BEGIN = 0,
        PICK_MADE_ANIMATING = 1,
        PICK_MADE_READY_TO_SPIN = 2,
        WHEEL_SPIN = 3,
        WHEEL_FINISHED_SPINNING = 4
    };

    static constexpr int PINS = 6;
    static constexpr float SLICE_DEGREES = 45;
    static constexpr float BOTH_WHEELS_DELAY = 0.1f;
    static constexpr float BOTH_WHEELS_FULL_SPEED = 4;
    static constexpr float ONE_WHEEL_FULL_SPEED = 0.5f;

    static void describe(Description<Wow04BonusWheel>& type);

    void init() override;
    void registerPick(const Ref<SceneObject>& visualObject);
    void clickBonusButton(const Ref<SceneObject>& clickedSprite);
    void clickSpinButton();

    /// The parameter in binary, the highest bit first, at least six digits.
    static std::string getActivatedPicksAsString(int bitmask);
    /// The rest angle that brings the slice at that place of its round under the pins.
    static float restingAngleOf(int position) { return (position + 2) * SLICE_DEGREES - SLICE_DEGREES / 2; }
    /// The speed of a trail over that distance, slowed on screens a little narrower than 4:3.
    static float trailSpeed(Vec3 from, Vec3 to, float aspect);

    bool isLeftWheelActive() const;
    bool isRightWheelActive() const;
    bonusStates state() const { return currentState; }
    float leftRestingAngle() const { return leftWheelPointerRestingAngle; }
    float rightRestingAngle() const { return rightWheelPointerRestingAngle; }
    const Shared<WheelSpinner>& rightSpinner() const { return rightWheelSpinningObject; }

protected:
    void update() override;

private:
    int stopOf(int round) const;
    void readLeftWheel(const List<Shared<JSON>>& wins);
    void readRightWheel(const List<Shared<JSON>>& wins);
    Routine displayResultsOfChoice();
    Routine explosionEffect(Ref<SceneObject> pinToTarget);
    Routine spinRightWheel();
    Routine highlightWinBoxes();
    Routine endMainBonusGame();
    void enableSwipeToSpin();
    void disableSwipeToSpin();
    void swipeSpinComplete();
    void toggleSpinState();
    void disableSpinButton();
    void spinLeftWheel();
    void highlightLeftWinBoxes();
    void highlightRightWinBoxes();
    /// The pins whose mask digits in that range are lit, as places in `pins`.
    List<int> litPins(int firstDigit, int lastDigit) const;
    void playSparkleTrailAnimation();
    void addSparkleTrail(Vec3 start, Vec3 finish);
    void playLeftWheelExplosion();
    void playRightWheelExplosion();
    static void playBurst(const Ref<SceneObject>& burst);
    void placeHighlights(const List<int>& litPinsOfWheel);
    // Each makes a new copy of its effect, and tells whether it could.
    bool initLeftWhiteWheelExplosion();
    bool initRightWhiteWheelExplosion();
    bool initSparkleTrailAnimation();
    bool initPiePieceHighlight();
    void onLeftSwipeStart();
    void onLeftWheelStop();
    void onRightSwipeStart();
    void onRightWheelStop();
    void onSwipeStart(bool isLeft);
    void endSpin();

    Ref<Label> blueResult;
    Ref<WheelPickOutcomeManager> managerOfResultOfChoices;
    Ref<SceneObject> leftBonusWheel;
    Ref<SceneObject> rightBonusWheel;
    Ref<Label> winAmountForPureCredits;
    Ref<SceneObject> parentOfWheelPins;
    Ref<SceneObject> spinButtonEnabled;
    Ref<SceneObject> spinButtonDisabled;
    Ref<Label> spinText;
    Ref<SceneObject> explosionEffectTemplate;
    List<Ref<SceneObject>> highlightPos;
    List<Ref<SceneObject>> pickMeText;
    Ref<Label> bannerLabel;
    Ref<SceneObject> whiteWheelExplosionVFX;
    Ref<SceneObject> _whiteLeftWheelExplosionVFX;
    Ref<SceneObject> _whiteRightWheelExplosionVFX;
    Ref<SceneObject> sparkleTrailVFX;
    Ref<SceneObject> _sparkleTrailVFX;
    Ref<SceneObject> piePieceHeighlightVFX;
    Ref<SceneObject> _piePieceHeighlightVFX;
    Ref<Sprite> wheelSprite;
    List<Ref<SceneObject>> wheelChoices;
    bonusStates currentState = bonusStates::GAME_BEGIN;
    float delayBetweenAnimations = 0.5f;
    int wheelPickValue = 0;
    std::string wheelPickMask = "000000";
    float leftWheelPointerRestingAngle = 0;
    float rightWheelPointerRestingAngle = 0;
    std::string wheelPointersStopID;
    Shared<WheelSpinner> leftWheelSpinningObject;
    Shared<WheelSpinner> rightWheelSpinningObject;
    List<Ref<SceneObject>> pins;
    bool leftWheelSpun = false;
    bool rightWheelSpun = false;
    Shared<WheelOutcome> wheelOutcome;
    Shared<WheelPick> wheelPick;
    Shared<SkippableWait> revealWait;
    int playerSelection = 0;
};

} // namespace casino
