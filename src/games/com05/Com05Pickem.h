/*
 * Declares the two-screen bonus, with the name parts, sounds and timings it runs on. Play methods
 * join a prefix, a name from the constructor's lists and a postfix into an animator state, while
 * the press routines carry the loot count, the active screen and the stored wheel prize from one
 * press to the next. The animators, labels and screens are bound through describe, and the code
 * checks such references for null before it uses them.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "platform/math/Vector.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PlayingAudio;
class SkippableWait;
class WheelOutcome;
class WheelPick;

/// The catapult machine's viking raid: a horde of five marches on the places the player picks, each holding credits,
/// a loot sack or the end; the third loot sack opens a second screen of three sacks, one of which the player takes
/// for credits or a multiplier of the whole win.
class Com05Pickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<Com05Pickem>& type);

    // A location or viking state is this prefix, a name from the matching list and a postfix. All
    // three must spell a state that exists in the animator, so changing one means changing the
    // animation assets too.
    static constexpr const char* PICKINGBONUS_ANIM_PREFIX = "com05_pickingBonus_";
    static constexpr const char* VIKING_WALK_POSTFIX = "_Walk";
    static constexpr const char* VIKING_IDLE_POSTFIX = "_Idle";
    static constexpr const char* LOCATION_REVEAL_SACK_POSTFIX = "_Reveal_LootSack";
    static constexpr const char* LOCATION_REVEAL_END_POSTFIX = "_Reveal_EndGame";
    static constexpr const char* LOCATION_REVEAL_CREDIT_POSTFIX = "_Reveal_number";
    static constexpr const char* LOCATION_REVEAL_NO_SELECT_SACK_POSTFIX = "_NotSelectSack";
    static constexpr const char* LOCATION_REVEAL_NO_SELECT_CREDIT_POSTFIX = "_NotSelectNumber";
    static constexpr const char* LOCATION_REVEAL_NO_SELECT_END_POSTFIX = "_NotSelectEnd";
    static constexpr const char* LOOTSACKBONUS_ANIM_PREFIX = "Com05_LootSackGame_";
    static constexpr const char* SACK_NOTSELECTED_POSTFIX = "_notSelect";
    static constexpr const char* SACK_REVEAL_POSTFIX = "_Reveal";
    // This postfix and the next serve both places and sacks, so both sets of animators need states
    // that end in them.
    static constexpr const char* PICKME_POSTFIX = "_PickMe";
    static constexpr const char* STILL_POSTFIX = "_Still";
    static constexpr const char* BONUS_BG = "BonusBg1Hagar";
    static constexpr const char* INTRO_VO = "BonusIntroVOHagar";
    static constexpr const char* BATTLE_LOOP = "BattleLoop";
    static constexpr const char* BATTLE_ADVANCE = "BattleHordeAdvanceVO";
    static constexpr const char* BATTLE_DESTROY = "BattleDestroyObject";
    static constexpr const char* REVEAL_SACK = "BattleRevealGoldSack";
    static constexpr const char* REVEAL_CHAINS = "BattleRevealChains";
    static constexpr const char* REVEAL_CREDIT = "BattleRevealCredit";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr const char* VO_ACTUAL_GOLD = "HLGoodVikingWorthActualGold";
    static constexpr const char* BONUS_BG_SCREEN2 = "BonusBg1Hagar";
    static constexpr const char* REVEAL_FINAL_SACK = "BattleRevealFinalGoldSack";
    static constexpr const char* PICK_ME_SOUND = "BrickWiggle";
    static constexpr const char* SACK_PICK_ME_SOUND = "rollover_sparkly";

    static constexpr float PICKEM_WAIT_TIME = 1.0f;
    // Serves as both the length of the march and the wait for it; the idle animation and the
    // reveal rely on the two being equal.
    static constexpr float VIKING_WAIT_TIME = 1.0f;
    static constexpr float TRAIL_WAIT_TIME = 1.0f;
    static constexpr float LOCATION_ANIMATION_WAIT_TIME = 0.5f;
    // Passed to the skippable wait, so the player can cut it short, unlike the plain waits around
    // it.
    static constexpr float TIME_BETWEEN_LOCATION_REVEALS = 0.25f;
    static constexpr float POST_REVEAL_LOCATIONS_WAIT_TIME = 2.0f;
    static constexpr float PRE_REVEAL_SACK_WAIT_TIME = 2.0f;
    static constexpr float BETWEEN_SACK_WAIT_TIME = 1.0f;
    static constexpr float POST_REVEAL_SACK_WAIT_TIME = 2.0f;

    Com05Pickem();

    // Overriding one init hides the base's other overloads of that name; the using declaration
    // below keeps them callable.
    void init() override;
    using PickingGame<PickemOutcome>::init;
    void animateVikings(bool isWalking);
    // Entry point for a press on a sack. It checks inputEnabled itself before it starts the
    // coroutine.
    void pickemButtonPressedScreen2(Ref<SceneObject> button);

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;

private:
    Routine revealRemainingHouses(bool endGame);
    void enableSecondScreen();
    Routine pickemButtonPressedCoroutineScreen2(Ref<SceneObject> button);
    Routine rollUp(int64_t start, int64_t end, Ref<Label> label);
    // Gives the text for a won slice and for the ones not won, so both are written in the same
    // form.
    std::string prizeText(const WheelPick& slice) const;
    void playLocation(int index, const std::string& postfix);
    void playSack(int index, const std::string& postfix);

    // These three lists run parallel to the three lists of animators below: entry i names the
    // states of animator i. An animator without a name is not played.
    List<std::string> locationNames;
    List<std::string> vikingNames;
    List<std::string> sackNames;

    List<Ref<Animator>> locationAnimators;
    List<Ref<Animator>> vikingAnimators;
    List<Ref<Animator>> sackAnimators;
    Ref<SceneObject> vikings;
    // Turned about its y axis to face the march, while vikings is the object that moves.
    Ref<SceneObject> yAxisSwapper;
    // Indexed by the number of sacks found so far, so three entries are needed for each sack to
    // light a dot.
    List<Ref<SceneObject>> lootDots;
    Ref<SceneObject> sparkleTrail;
    Ref<SceneObject> screen1;
    Ref<SceneObject> screen2;
    Ref<Label> winLabelScreen1;
    Ref<Label> winLabelScreen2;

    // Sacks that the player has picked. It only grows, and reaching three opens the second screen.
    int lootCount = 0;
    int lootRevealedCount = 0;
    // Tells the pick-me animation which set of buttons to use; it goes from true to false once and
    // does not return.
    bool screen1Active = true;
    Shared<WheelOutcome> wheelOutcome;
    // Null until the third sack is picked, and still null after it if that pick carries no wheel
    // prize, so it must be checked before use.
    Shared<WheelPick> wheelPick;
    // Subtracted from the button's position: a button at y = 2 is approached at y = 1.75.
    Vec3 offsetVector{0, 0.25f, 0};
    // The pointer is set in the constructor and cannot be replaced, though the wait it points to
    // keeps its own changing state.
    const Shared<SkippableWait> revealWaitScreen2;
};

} // namespace casino
