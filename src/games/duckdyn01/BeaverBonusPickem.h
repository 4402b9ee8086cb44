/*
 * Declares the state and the coroutine steps of a pick bonus that hooks into ChallengeGame through
 * init and update. A press comes in with the button that was hit, and the steps that reveal a
 * single pick take a button too. Because the steps are Routines, they can pause across frames
 * while other code runs. They share the members below, so a value such as waterBaseY may have
 * changed by the time a paused step resumes.
 */
#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
// Names are enough here because the members hold these types through Ref. A source file that calls
// into them needs the full headers.
class Animator;
class ClipPlayer;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class SkippableWait;
class WinLabelCounts;

/// A pond of ducks hides credits, beavers and Tovo: each beaver builds the dam a log higher and lowers the pond until
/// the third ends the bonus, and Tovo calls every picked duck back to be picked again.
class BeaverBonusPickem : public ChallengeGame {
public:
    static void describe(Description<BeaverBonusPickem>& type);

    // The water's base height runs between these two values, 100 at the start and 0 at the lowest.
    static constexpr float WATER_HIGH_Y = 100;
    static constexpr float WATER_LOW_Y = 0;
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr int NUM_BEAVERS_NEEDED = 3;

    void init() override;

protected:
    void update() override;

private:
    void pickemButtonPressed(const Ref<SceneObject>& button);
    void updatePicks(int64_t value);
    void updateWaterBaseY(float newY);
    void updateLog(float alphaValue);
    void setBeaverAlpha(float alpha);

    Routine alternateLabels();
    Routine pickDuckToAnimate();
    // The Routines take their handles by value, so a paused step keeps its own copies after the
    // caller's variables are gone. The plain functions can take references because they finish
    // before returning.
    Routine revealPick(Shared<PickemPick> pick, Ref<SceneObject> button, int index);
    Routine showPopulateAnimation(Ref<SceneObject> button);
    Routine revealBeaver(Ref<SceneObject> button);
    Routine revealTovo(Ref<SceneObject> button);
    Routine revealCredits(Shared<PickemPick> pick, Ref<SceneObject> button, int index);
    Routine adjustWaterLevel();
    Routine fadeLog();
    Routine bringNewDucks();
    Routine flyInNewDuck(int buttonIndex, bool shouldFlyFromLeft);
    Routine reshuffleDucks();
    Routine shuffleItemsReshuffledText();
    Routine revealAllPicks();
    Routine showGameOver();

    void showLabel(const Ref<SceneObject>& label, bool shown);
    // Credits are 64-bit: a win of 3,000,000,000 would not fit in a 32-bit int, whose top is
    // 2,147,483,647.
    static int64_t creditsOf(const PickemPick& pick);
    void playFloat(int index);

    List<Ref<SceneObject>> buttonSelections;
    List<Ref<ClipPlayer>> buttonPickMeAnimations;
    List<Ref<ClipPlayer>> duckReflections;
    List<Ref<Label>> revealTexts;
    List<int> reversedDucks;
    List<Ref<SceneObject>> pickedBeavers;
    Ref<SceneObject> pickedTovo;
    List<Ref<SceneObject>> revealTovos;
    List<Ref<Sprite>> beaverPips;
    List<Ref<Sprite>> logs;
    List<Ref<Sprite>> beaverParts;
    Ref<Animator> damBuildingBeaver;
    Ref<SceneObject> waterPlane;
    Ref<SceneObject> itemText;
    Ref<SceneObject> reshuffleText;
    List<Ref<SceneObject>> itemPoints;
    List<Ref<SceneObject>> reshufflePoints;
    Ref<SceneObject> reshuffleBackdrop;
    Ref<SceneObject> gameLabel;
    Ref<SceneObject> overLabel;
    Ref<SceneObject> selectDuckLabel;
    Ref<SceneObject> findTovoLabel;
    Ref<SceneObject> callDucksLabel;
    Ref<Label> winLabel;
    Ref<SceneObject> sparkleTrail;
    Ref<SceneObject> pickDuckEffect;
    Ref<SceneObject> flyingDuckTemplate;

    List<std::pair<Ref<SceneObject>, Ref<SceneObject>>> buttonsHoldingBeavers;
    List<std::pair<Ref<SceneObject>, Ref<Label>>> buttonsHoldingText;
    Ref<SceneObject> buttonHoldingTovo;
    List<int> animationIndicies;
    // -1 matches no list index, so the first choice has no previous one to be compared with.
    int previousAnimationIndex = -1;
    int numBeaversPicked = 0;
    Shared<PickemOutcome> pickemOutcome;
    List<int> pickedButtons;
    Shared<SkippableWait> revealWait;
    Shared<WinLabelCounts> winCounts;
    float waterBaseY = WATER_HIGH_Y;
};

} // namespace casino
