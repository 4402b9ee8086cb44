/*
 * Declares a staged pick bonus whose routines share the state of one round: currentRoundPick holds
 * the outcome entry being played, realPickIndex the object pressed, and isPotRound tells the last
 * stage from the rest. The public part holds timings, sound and animation names, and the scene
 * references that describe registers. The two protected overrides are where this game puts its own
 * pick and reveal steps into PickingGame. init has to run before a pick, as it sets
 * lastStageNumber and takes the first entry.
 */
#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

class PlayingAudio;
class UISpriteAnimator;

/// The gulch's boat ride: four animal rounds, each reached by boat, and a last round at the cooking pot. One pick a
/// round shows credits, a multiplier of all that was won, the collect-all worth the round's other picks, or the
/// gator that ends the bonus; then the round's other picks are shown.
class DuckDyn02Pickem : public PickingGame<WheelOutcome> {
public:
    static void describe(Description<DuckDyn02Pickem>& type);

    // endStage waits this long before it starts on the other objects.
    static constexpr float TIME_BEFORE_NEXT_STAGE = 0.5f;
    // Waited after endStage has returned, as the pick routine's last step.
    static constexpr float PRE_REVEAL_WAIT = 0.5f;
    // Waited twice for one effect, 1.4 seconds in all; the gator's icon comes in between the
    // halves.
    static constexpr float SINGLE_REVEAL_ANIM_HALF_LENGTH = 0.7f;
    static constexpr float ALL_REVEAL_ANIM_HALF_LENGTH = 0.4f;
    // Shared by the critter's three tweens and the wait after them, so it is hidden just as they
    // finish.
    static constexpr float PUT_CRITTER_IN_POT_DURATION = 0.75f;
    static constexpr float POST_REVEAL_WAIT_LONG = 2.0f;
    // These names are handed to play, so they have to match the animator's own exactly, spaces
    // included.
    static constexpr const char* TYPE_1_REVEAL_END = "DD02_picking object_reveal end";
    static constexpr const char* TYPE_1_REVEAL_NUMBER = "DD02_picking object_reveal number";
    static constexpr const char* TYPE_1_REVEAL_END_GRAY = "DD02_picking object_not selected end";
    static constexpr const char* FIRE_ROLL_UP_FLY_OVER_ANIM = "DD02_PickBonus_win roll up_Animation";
    static constexpr const char* FIRE_ROLL_UP_LOOP_ANIM = "DD02_PickBonus_win roll loop_Animation";
    static constexpr const char* CRAWFISH_INTRO_VO_SOUND = "CrawfishIntroVO";
    static constexpr const char* FROG_INTRO_VO_SOUND = "CrawfishRevealFrogVO";
    static constexpr const char* BASS_INTRO_VO_SOUND = "CrawfishRevealBassVO";
    static constexpr const char* DUCK_INTRO_VO_SOUND = "CrawfishRevealDuckVO";
    static constexpr const char* MISS_TAMSEN_COOKING_INTRO_VO_SOUND = "CrawfishPotPickVO";
    static constexpr const char* POT_BOIL_LOOP_SOUND = "CrawfishCauldronLoop";
    static constexpr const char* BONUS_ROUND_BG_MUSIC = "CrawfishStoveBg";
    static constexpr const char* BOAT_IDLE_SOUND = "CrawfishOutboardIdle";
    static constexpr const char* BOAT_MOVE_SOUND = "CrawfishOutboardMove";
    static constexpr const char* REVEAL_INGREDIENT_SOUND = "RevealIngredient";
    static constexpr const char* REVEAL_INGRED_SPLASH_SOUND = "RevealSplash";
    static constexpr const char* REVEAL_WIN_ALL_SOUND = "CrawfishRevealWinAll";
    static constexpr const char* REVEAL_SFX = "CrawfishRevealOthers";
    static constexpr const char* REVEAL_CREDITS_SOUND = "CrawfishRevealCredit";
    static constexpr const char* LOSE_SFX = "CrawfishRevealBad";
    static constexpr const char* LOSE_VO = "CrawfishPooperVO";

    /// Whether the round's entry at `index` is worth exactly all the others together, none of which is worth more.
    static bool isCollectAll(const WheelPick& pick, int index);

    using PickingGame::init;
    // Declaring init here hides the base class's other overloads, which the using line above
    // brings back.
    void init() override;

    Ref<SceneObject> intialStagesBGSet;
    Ref<Label> finalWinAmountText;
    Ref<SceneObject> boatBackgroundAnimation;
    Ref<Label> animalRoundNumberText;
    Ref<Label> animalRoundNumberShadow;
    Ref<Label> animalInstructionText;
    Ref<Label> animalInstructionShadow;
    // addEffect and addIcon copy the templates under the picked object; a null template just
    // leaves that effect or icon out.
    Ref<SceneObject> revealTemplate;
    Ref<SceneObject> gatorIconTemplate;
    Ref<SceneObject> uncleTovoIconTemplate;
    Ref<SceneObject> revealAllTemplate;
    Ref<UISpriteAnimator> potSplashAnim;
    Ref<ClipPlayer> rollupFireAnim;
    // A plain member, unlike the timings above, because describe registers it as a field.
    float FINISH_REVEAL_DUR = 0.25f;
    // The order is that of the rounds: index 0 is spoken in the first, and with five stages index
    // 4 is spoken at the pot.
    List<std::string> INTRO_VO_SOUNDS{CRAWFISH_INTRO_VO_SOUND, FROG_INTRO_VO_SOUND, BASS_INTRO_VO_SOUND,
        DUCK_INTRO_VO_SOUND, MISS_TAMSEN_COOKING_INTRO_VO_SOUND};

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    void finishRevealingPick(const Shared<PickGameButtonData>& pick) override;

private:
    Routine showAnimalRound(int round);
    Routine endStage(bool endGame);
    Routine playBoatMoveTransition();
    Routine playRollupFireAnim();
    Routine putCritterInPot(Shared<PickGameButtonData> pick);
    Routine revealValue(Ref<SceneObject> slot, Shared<PickGameButtonData> pick);
    Routine rollUp(int64_t from, int64_t to);
    void setupMissTamsenRoundAudio();
    void takeRoundPick();
    Ref<SceneObject> addIcon(const Ref<SceneObject>& icon, const Ref<SceneObject>& parent, bool grey);
    Ref<SceneObject> addEffect(const Ref<SceneObject>& effect, const Ref<SceneObject>& parent, bool active);
    bool isPotRound() const { return currentStage == lastStageNumber; }

    // Kept so that the loops can be faded out when the boat part or the bonus ends.
    Ref<PlayingAudio> boatIdleSound;
    Ref<PlayingAudio> boilSound;
    // Null when the outcome has no entry for the round, which the pick routine takes as the end of
    // the bonus.
    Shared<WheelPick> currentRoundPick;
    // Holds the last pressed object until the next press, as the reveals after a pick still read
    // it.
    int realPickIndex = -1;
    // Set by init from the number of stage objects. Before that, its 0 would make stage 0 count as
    // the pot round.
    int lastStageNumber = 0;
};

} // namespace casino
