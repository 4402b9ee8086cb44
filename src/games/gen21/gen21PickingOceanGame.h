/*
 * Declares the picking stage that the ocean wheel opens. The wheel's code calls
 * setPickingGameState with a board index from 0 to 4 once it has landed on a slice without
 * credits, and only then lets its own base class finish the spin. The outcome arrives separately,
 * through init. Sound keys, state names, delays and animator references are public data, so one
 * class can serve differently dressed boards.
 */
#pragma once

#include "bonus/picking/PickingGameUsingPickemOutcome.h"

namespace platform {
// A forward declaration is enough here, since the class only holds Animator through Ref.
class Animator;
} // namespace platform

namespace casino {

/// The picks after the ocean wheel: one board for each of the five animals, each pick credits or the animal itself.
class gen21PickingOceanGame : public PickingGameUsingPickemOutcome {
public:
    static void describe(Description<gen21PickingOceanGame>& type);

    using PickingGameUsingPickemOutcome::init;
    // Declaring this override alone would hide the base's other overloads of init, so the
    // using-declaration above keeps them callable through this type.
    void init(const Shared<PickemOutcome>& passedOutcome) override;

    /// The pool values are the wheel's; the boards do not show them.
    void setPickingGameState(int stageId, const List<int64_t>& progressivePoolValues);

    std::string pickemBGMusicAudioKey = "pickem_bg_music";
    std::string pickemPickmeAudioKey = "pickem_pickme";
    std::string pickemPickSelectedAudioKey = "pickem_pick_selected";
    std::string pickemCreditsPickAudioKey = "pickem_credits_pick";
    std::string pickemAnimalPickAudioKey = "pickem_reveal_win";
    std::string revealNotChosenAudioKey = "reveal_not_chosen";
    List<std::string> revealFoundAnimalSoundNames;
    List<std::string> revealMatchingAnimalSoundNames;
    std::string pickemShroudIntroAnimName = "intro";
    std::string pickemMoverIntroAnimName = "intro";
    std::string pickmeAnimationName = "pickme";
    std::string revealCreditAnimationName = "revealCredit";
    std::string revealAnimalAnimationName = "revealAnimal";
    std::string revealCreditGrayAnimationName = "revealCreditGray";
    std::string revealAnimalGrayAnimationName = "revealAnimalGray";
    std::string windowHeaderMoveUpAnimationName = "moveUp";
    std::string jackpotEffectAnimationName = "anim";
    List<std::string> windowHeaderAnimNames;
    float delayBetweenPickemReveals = 1;
    float delayBeforeEndingBonus = 1;
    float fadeTime = 0;
    Ref<Animator> pickemMover;
    Ref<Animator> pickemShroud;
    Ref<Animator> windowHeader;
    Ref<Animator> jackpotEffect;
    List<Ref<Animator>> windowHeaders;
    List<Ref<SceneObject>> wheelObjectsToFade;
    List<Ref<SceneObject>> wheelObjectsToDeactivate;
    // Empty until assigned. This and the next field hold one name each, where the similarly named
    // lists above hold several.
    std::string curFoundAnimalSoundName;
    std::string curMatchingAnimalSoundName;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;

private:
    void setupStage();
    Routine fadeWheelGame();
    Routine revealRemainingPicks();
};

} // namespace casino
