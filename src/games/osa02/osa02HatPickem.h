/*
 * Declares the hat bonus with the state its routines pass between them: the entry for the next
 * hat, the decoys left and the labels and animators they drive. init has to run before any press,
 * because it fills pickemPick and randomMultipliers. The timings set the pace of those routines,
 * which run on from one wait to the next.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "platform/math/Color.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickemPick;

/// A row of hats under a scroll whose multiplier changes with every pick; the hat picked while the scroll shows the
/// final multiplier hides the crow, which multiplies everything won.
class osa02HatPickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<osa02HatPickem>& type);

    static constexpr const char* PICKEM_INTRO_VO = "HPIntroVO";
    static constexpr const char* CROW_FLIES_IN_SOUND = "TransitionToBonusFlapCawDiploma";
    static constexpr const char* PICKEM_BG_MUSIC = "BonusBgOSA02";
    static constexpr const char* PICK_ME_SOUND = "HPPickMe";
    static constexpr const char* PICK_SOUND = "HPPickHat";
    static constexpr const char* MULTIPLIER_SOUND = "HPRevealMultipler";
    static constexpr const char* CROW_FLIES_OUT_SOUND = "HPRevealCrowFlies";
    static constexpr const char* HAT_TA_DA = "HPMultiplierLandsTaDa";
    // Unlike the other sound names here, this one is looked up through Audio::soundMap before it
    // is played.
    static constexpr const char* HAT_REVEAL_SOUND = "reveal_not_chosen";

    static constexpr const char* HAT_PICK_ME_ANIM = "osa02_PickBonus_PickingObject_PickMe";
    static constexpr const char* HAT_STILL_ANIM = "osa02_PickBonus_PickingObject_Still";
    static constexpr const char* HAT_REVEAL_NUMBER_ANIM = "osa02_PickBonus_PickingObject_Reveal_Number";
    static constexpr const char* HAT_REVEAL_CROW_ANIM = "osa02_PickBonus_PickingObject_Reveal_Crow";
    static constexpr const char* SCROLL_TURN_ANIM = "osa02_PickBonus_multiplier_Scroll";
    static constexpr const char* SCROLL_STILL_ANIM = "osa02_PickBonus_multiplier_Still";
    static constexpr const char* SCROLL_END_ANIM = "osa02_PickBonus_multiplier_end";

    using PickingGame::init;
    // Sets up the round and returns at once; the intro carries on in routines, and input stays off
    // until the scroll shows its first multiplier.
    void init() override;

    // The title, the scroll's animator and the floating multiplier are optional: the code checks
    // each and leaves out its step when it is not set.
    Ref<SceneObject> instructionGo;
    Ref<Animator> scrollAnimator;
    Ref<Label> multiplierLabel;
    Ref<SceneObject> floatingMultiplier;
    Ref<Label> floatingMultiplierLabel;

    // These are plain members rather than constants because describe registers them by name, so
    // the values here are defaults. The durations are in seconds.
    float INSTRUCTIONS_START_Y_POS = 830;
    float INSTRUCTIONS_WAIT_FOR_INTRO = 0;
    float INSTRUCTIONS_INTRO_DUR = 1;
    float HAT_INTRO_GROW_DUR = 1;
    float HAT_INTRO_GROW_TO_NEXT_DUR = 0.8f;
    // Also decides when the player can first pick, since input opens right after this wait.
    float HAT_INTRO_TO_MULTIPLIER_DUR = 1;
    float HAT_MULTIPLIER_TO_MUSIC_DUR = 1;
    float PICK_ME_SHAKE_TO_STILL_DUR = 1;
    float HAT_PICK_TO_SCROLL_DUR = 1;
    float HAT_SCROLL_TO_MULTIPLIER_DUR = 1;
    float HAT_MULTIPLIER_TO_NEXT_DUR = 1;
    float HAT_LAST_TO_FLY_DUR = 1;
    float HAT_FLY_TO_TA_DA_DUR = 1;
    float HAT_TA_DA_TO_FINAL_SCORE_DUR = 2;
    float HAT_MULTIPLIER_DY = 100;
    float HAT_MULTIPLIER_FADE_DUR = 1;
    float HAT_FINAL_SCORE_TO_FINISH = 1;
    Color HAT_REVEAL_GRAY_COLOR{0.5f, 0.5f, 0.5f, 1};
    float HAT_GRAY_TO_REVEAL_DUR = 0.5f;
    float HAT_REVEAL_TO_NEXT_DUR = 0.25f;
    float HATS_TO_END_DUR = 1;

    /// The decoys still to be shown, in the order they will come.
    const List<int>& decoysLeft() const { return randomMultipliers; }

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;

private:
    Routine ScrollIntro();
    Routine TitleIntro();
    Routine HatIntro();
    // Both pick routines expect input to be off already and the hat's credits to be on its label.
    // plainPick turns input on again if another entry follows; crowPick leaves it off and ends the
    // game.
    Routine plainPick(Ref<SceneObject> hat, int64_t credits);
    Routine crowPick(Ref<SceneObject> hat, int64_t credits);
    Routine revealHats();
    void revealHat(const Shared<PickemPick>& pickemReveal);
    void updateFloatingMultiplierMultiLabelAlpha(float alpha);
    void showMultiplier(int64_t multiplier);
    /// The next decoy off the shuffled list; the list is long enough for every plain pick.
    int takeDecoy();

    // The entry that the next pressed hat will pay, not the one last paid; null once the outcome
    // has no more.
    Shared<PickemPick> pickemPick;
    // Shuffled once in init and used from the front. It must never hold the final multiplier,
    // which is the sign for the crow.
    List<int> randomMultipliers;
};

} // namespace casino
