/*
 * Declares a pick'em bonus whose books are MagicCauldronButton components and whose longer steps
 * are coroutines on top of ChallengeGame. The plain methods return at once, while the Routine
 * members can span frames, so the state they share (the multiplier, the two flags, the outcome and
 * the reveal wait) lives in the component and not in any one routine.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class Animator;
class ClipPlayer;
class Label;
class Particles;
} // namespace platform

namespace casino {

// Forward declarations are enough for types held through Ref or Shared. CoroutineRepeater is
// included in full instead, because std::optional stores it by value and needs its size.
class MagicCauldronButton;
class PickemOutcome;
class PickemPick;
class SkippableWait;

/// A swaying cauldron over twenty books: a book's credits are paid at the cauldron's multiplier, a good ingredient
/// flies into the pot and raises it by one, and a bad one burns the pot and ends the game.
class MagicCauldronBonus : public ChallengeGame {
public:
    static void describe(Description<MagicCauldronBonus>& type);

    static constexpr const char* SHOW_SKULL_ANIMATION = "skull";
    static constexpr const char* INTRO_VO = "CauldronIntroVO";
    static constexpr const char* INTRO_SOUND = "CauldronBoil";
    static constexpr const char* PICKME_SOUND = "rollover_sparkly";
    static constexpr const char* PICK_BOOK = "CauldronPickBook";
    static constexpr const char* REVEAL_INGREDIENT = "CauldronRevealIngredient";
    static constexpr const char* REVEAL_CREDIT = "CauldronRevealCredit";
    static constexpr const char* CAULDRON_BUBBLE_UP = "CauldronMultiplierBubblesUp";
    static constexpr const char* BAD_REVEAL = "CauldronRevealBurntCauldron";
    static constexpr const char* BAD_REVEAL2 = "CauldronRevealBadIngredient";
    static constexpr const char* BAD_REVEAL_VO = "CauldronSkullVO";
    static constexpr const char* CAT_MEOW = "MischiefMeow";
    static constexpr const char* ADD_INGREDIENT = "CauldronAddIngredient";
    static constexpr const char* REVEAL_ADVANCE_MULTIPLIER = "CauldronRevealAdvanceX";
    static constexpr const char* REVEAL_ADVANCE_MULTIPLIER_VO = "CauldronAdvanceXVO";
    static constexpr const char* VALUE_MOVE = "value_move";
    static constexpr const char* VALUE_LAND = "value_land";
    static constexpr const char* ADVANCE_MULTIPLIER = "CauldronAdvanceX";
    static constexpr const char* CREAK_LEFT_SOUND = "CauldronChainCreak1";
    static constexpr const char* CREAK_RIGHT_SOUND = "CauldronChainCreak2";
    static constexpr const char* NOT_CHOSEN_SOUND = "reveal_not_chosen";
    static constexpr float MIN_TIME_PICKME = 2;
    static constexpr float MAX_TIME_PICKME = 7;
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr float DELAY_BEFORE_INGREDIENT_REVEAL = 0.5f;
    static constexpr float ARC_PATH_TIME = 0.7f;
    static constexpr int SPLINE_FRAME_TOTAL = 20;
    // Four columns by five rows give 4 x 5 = 20 slots, so a change to either number changes how
    // many books there are.
    static constexpr int GRID_COLUMNS = 4;
    static constexpr int GRID_ROWS = 5;

    void init() override;

    // Starts at 1, so credits pay their plain value until an ingredient lands. After two
    // ingredients it stands at 3, and a book of 200 credits is worth 600.
    int multiplier = 1;
    bool isInputEnabled = true;
    bool isGameEnded = false;
    List<Ref<MagicCauldronButton>> buttonSlots;
    Ref<SceneObject> multiplierSparkleTrailVfxTemplate;

protected:
    void update() override;

private:
    void pickemButtonPressed(const Ref<SceneObject>& buttonObj);
    // The routines take their handles by value because a coroutine outlives the call that starts
    // it. A reference parameter could dangle after the first co_yield, which is no concern for the
    // plain pickemButtonPressed.
    Routine pick(Ref<SceneObject> buttonObj);
    // isPick matches the flag of the same name on the button's reveal methods, where false greys
    // the opened book.
    Routine revealSlot(Ref<MagicCauldronButton> slot, Shared<PickemPick> pick, bool isPick);
    Routine putIngredientInThePot(Ref<SceneObject> ingredient, bool isGameOver);
    Routine animateApplyScoreMultiplier(Ref<Label> label, int64_t newValue);
    Routine animateScore(int64_t startScore, int64_t endScore);
    Routine revealRemainingSlots();
    Routine pickMeAnimCallback();
    Routine flyTrail(Vec3 from, Vec3 to);

    static bool isIngredient(const PickemPick& pick);
    void setInstruction(const std::string& text);
    void setMultiplierText();

    Ref<Label> multiplierText;
    Ref<Label> winAmountText;
    Ref<Label> instructionText;
    Vec3 buttonSpacing{224, -224, 0};
    Ref<SceneObject> buttonTemplate;
    Ref<ClipPlayer> cauldronAnimation;
    Ref<SceneObject> cauldronBadGoop;
    Ref<Animator> skullCauldronAnimator;
    Ref<Particles> sparkleSplash;
    Ref<SceneObject> cauldronGlow;
    Ref<SceneObject> multiplierSparklePopVfxTemplate;

    Shared<PickemOutcome> pickemOutcome;
    float creakTimer = 0;
    int creakTimerDirection = 1;
    float swayAnimationLength = 0;
    Shared<SkippableWait> revealWait;
    // Empty until a repeater is assigned, so it must be tested before it is dereferenced.
    std::optional<CoroutineRepeater> pickMeController;
};

} // namespace casino
