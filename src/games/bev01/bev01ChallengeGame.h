/*
 * Declares a game that shows a prepared series of results shell by shell, next to a queue of
 * numbered bubbles. The scene's parts are bound through describe, init builds the queues from
 * them, and update drives the two idle animations. A click starts a chain of routines that hand
 * over to one another and share the current pick, the current bubble and the flags canTouch and
 * gameEnded.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PlayingAudio;
class PickemOutcome;
class PickemPick;
class SkippableWait;

/// The shotgun and the oil bubbles: every shell fired wins its credits, a miss bursts the bubble in the target and
/// floats the next one in, and the hit raises a gusher under the last bubble, whose multiplier multiplies the win.
class bev01ChallengeGame : public ChallengeGame {
public:
    static void describe(Description<bev01ChallengeGame>& type);

    static constexpr const char* INTRO_VO = "GSIntroVO";
    static constexpr float INTRO_VO_DELAY = 0.6f;
    static constexpr const char* FOREST_AMBIANCE = "GSForestAmbience";
    static constexpr const char* PICK_ME_SOUND = "GSPickMe";
    static constexpr const char* SHELL_FIRE = "GSPickShellFireShotgun";
    static constexpr const char* PICK_LOW_MULTIPLIER_VO = "MBWoah";
    static constexpr const char* PICK_MIDDLE_MULTIPLIER_VO = "GSRevealMiddlinVO";
    static constexpr const char* PICK_HIGH_MULTIPLIER_VO = "GSRevealHiVO";
    static constexpr const char* REVEAL_MULTIPLIER = "GSRevealMultipler";
    static constexpr const char* GUSHER_REVEAL = "GSRevealBigGusher";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr const char* SUMMARY_LOW_WIN = "GSSummaryLowVOVuzudev";
    static constexpr const char* SUMMARY_MIDDLE_WIN = "GSSummaryMidVOVuzudev";
    static constexpr const char* SUMMARY_HIGH_WIN = "GSSummaryHiVOVuzudev";
    static constexpr float MIN_TIME_PICKME = 2;
    static constexpr float MAX_TIME_PICKME = 7;
    static constexpr float TIME_PICKME_SHAKE = 0.7f;
    static constexpr float MIN_TIME_BUBBLE_SPIN = 0.5f;
    static constexpr float MAX_TIME_BUBBLE_SPIN = 3;
    static constexpr float TIME_ROTATE_BUBBLE = 0.5f;
    static constexpr float TIME_BULLET_REVEAL = 0.5f;
    static constexpr float TIME_FOR_REVEAL_FLURISH = 0.5f;
    static constexpr float TIME_MOVE_BUBBLE_TO_CENTER = 0.5f;
    static constexpr float TIME_MOVE_BUBBLE_TO_SMALL_GEYSER = 0.75f;
    static constexpr float TIME_GROW_OIL_GEYSER = 1;
    static constexpr float TIME_TO_FADE_BUBBLE = 0.25f;
    static constexpr float TIME_PLAY_MULTIPLIER_EXPLOSION = 1;
    static constexpr float TIME_AFTER_MULTIPLIER_ROLLUP = 1;
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr float TIME_AFTER_REVEALS = 1;

    void init() override;

    /// The reaction to a bubble's multiplier, and the summary of the win's.
    static std::string reactionFor(int64_t multiplier);
    static std::string summaryFor(int64_t multiplier);

    void setNextBubble();
    void revealShot(int arrayIndex, bool afterGameReveal);

    Shared<PickemPick> pick;
    // Belongs to the current pick: 0 means a miss, and any other value is the hit and the factor
    // for the payout. init replaces the starting 1.
    int64_t multiplier = 1;
    // The number carried by the bubble now in the target.
    int64_t currentMultiplier = 0;
    // The number of each bubble in label order, decoys included, whereas playableMultipliers
    // follows the order of play.
    List<int64_t> gameMultipliers;
    // Set by the hit, by a missing outcome or when the picks run out, and not cleared again by
    // this class.
    bool gameEnded = false;

protected:
    void update() override;

private:
    void shotClicked(const Ref<SceneObject>& objClicked);
    Routine pickMeCallback();
    Routine bubbleSpinCallback();
    // Takes the handle by value, because the reference given to shotClicked may be gone once the
    // routine has suspended.
    Routine animateBulletReveal(Ref<SceneObject> bullet);
    Routine beginRollupAndReveal();
    Routine missedShot();
    Routine multiplierAnimationSequence();
    Routine revealRemainingShots();

    void placeBubbles();
    void colourMultiplierText(const Ref<SceneObject>& bubble);
    void setShellColliders(bool enabled);

    // This list and the next two share one index per shell and shrink together as shells are
    // fired.
    List<Ref<SceneObject>> shotIcons;
    List<Ref<Label>> shotRevealTexts;
    List<Ref<Sprite>> shotBackgrounds;
    Ref<Label> winLabel;
    // Matched by index with bubbleBackgrounds and bubbleMultipliers. A missing background is
    // tolerated and costs only the spin.
    List<Ref<SceneObject>> bubbles;
    List<Ref<SceneObject>> bubbleBackgrounds;
    List<Ref<Label>> bubbleMultipliers;
    // Only the positions of this object and the next three are used, as stops on the bubble's way.
    Ref<SceneObject> bubbleTargetArea;
    Ref<SceneObject> bubbleShrinkToArea;
    Ref<SceneObject> bubbleStopOne;
    Ref<SceneObject> bubbleFinalStop;
    Ref<SceneObject> oilSplat;
    Ref<SceneObject> spillBurst;
    Ref<SceneObject> dustCloud;
    Ref<SceneObject> multiplierReveal;
    Ref<SceneObject> oilFountain;
    Ref<SceneObject> oilVertical;
    Ref<SceneObject> revealAnim;
    Ref<SceneObject> groundOilAnimation;

    Shared<PickemOutcome> outcome;
    Ref<SceneObject> currentBubble;
    Ref<SceneObject> currentBubbleBG;
    // This queue and the next two are used up from the front, with the final bubble at the back.
    List<Ref<SceneObject>> playableBubbles;
    List<Ref<SceneObject>> playableBubbleBGs;
    List<int64_t> playableMultipliers;
    Shared<SkippableWait> revealWait;
    bool canTouch = true;
    Ref<PlayingAudio> ambianceLoop;
    // Both repeaters are optional because init builds them, with callbacks bound to this object;
    // update tests them before use.
    std::optional<CoroutineRepeater> pickMeController;
    std::optional<CoroutineRepeater> bubbleSpinController;
};

} // namespace casino
