/*
 * Declares a pick bonus played in rounds, with the animation states and sound keys it uses for
 * each round and each kind of entry. The overrides plug into the base game's press, pick-me,
 * reveal and round-end steps, and the two private pointers hold the round in play and the entry
 * waiting for the next press. The game over count belongs to the whole bonus, so it outlives a
 * change of round.
 */
#pragma once

#include "games/common/RoundBasedPickem.h"
#include "platform/math/Vector.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

/// The cantina's three rounds of picks, pizza, tacos and drinks: credits, the advance mark and multipliers of the
/// whole win while a round has picks left, and bottles, counted over all the rounds, whose third ends the bonus.
class Tapatio01Pickem : public RoundBasedPickem {
public:
    static void describe(Description<Tapatio01Pickem>& type);

    static constexpr const char* PICK_END_ANIMATION_NAME = "Pick End";
    static constexpr const char* PICK_ADVANCE_ANIMATION_NAME = "Pick Advance";
    static constexpr const char* PICK_MULTIPLIER_ANIMATION_NAME = "Pick Multiplier";
    static constexpr const char* PICK_CREDITS_ANIMATION_NAME = "Pick Credits";
    static constexpr const char* REVEAL_END_ANIMATION_NAME = "Reveal End";
    static constexpr const char* REVEAL_ADVANCE_ANIMATION_NAME = "Reveal Advance";
    static constexpr const char* REVEAL_MULTIPLIER_ANIMATION_NAME = "Reveal Multiplier";
    static constexpr const char* REVEAL_CREDITS_ANIMATION_NAME = "Reveal Credits";
    // {0} takes gameOverCount after it has been raised, so the second bottle plays Show 2 Game
    // Over.
    static constexpr const char* SHOW_NUMBER_GAMEOVERS_ANIMATION = "Show {0} Game Over";
    static constexpr const char* BACKGROUND_MUSIC_1 = "BonusBgTapatioV1";
    static constexpr const char* BACKGROUND_MUSIC_2 = "BonusBgTapatioV2";
    static constexpr const char* BACKGROUND_MUSIC_3 = "BonusBgTapatioV3";
    static constexpr const char* INTRO1_VO = "PizzaPickVOTapatio";
    static constexpr const char* INTRO2_VO = "TacoPickVOTapatio";
    static constexpr const char* INTRO3_VO = "DrinkPickMeVOTapatio";
    static constexpr const char* PICKME1 = "PizzaPickMeTapatio";
    static constexpr const char* PICKME2 = "TacoPickMeTapatio";
    static constexpr const char* PICKME3 = "DrinkPickMeTapatio";
    static constexpr const char* PICK1 = "PizzaPickASlice";
    static constexpr const char* PICK2 = "TacoPickATaco";
    static constexpr const char* PICK3 = "DrinkPickADrink";
    static constexpr const char* PICK_VO3 = "DrinkPickMeVOTapatio";
    // A prefix: the bottle's number, from 1, is appended to form the sound's key.
    static constexpr const char* PICK_BAD = "PickRevealBottle";
    static constexpr const char* PICK_ADVANCE1 = "PizzaRevealLogo1";
    static constexpr const char* PICK_ADVANCE2 = "PizzaRevealLogo2";
    static constexpr const char* PICK_MULTIPLIER = "DrinkRevealMultiplier";
    static constexpr const char* PICK_CREDIT3 = "DrinkRevealCredit";
    static constexpr const char* REVEAL_OTHER3 = "DrinkRevealOtherTapatio";
    static constexpr const char* REVEAL_NOT_CHOSEN = "reveal_not_chosen";

    using PickingGame::init;
    void init() override;

    /// Sets the label's text and, where it carries a MultiLabel, its outline labels' at once.
    static void changeLabel(const Ref<Label>& label, const std::string& value);

    Ref<Animator> endBonusAnimator;
    // Local position given to the win amount text when the last stage opens; until then the text
    // stays where the scene put it.
    Vec3 finalWinValuePosition;
    // The round is closed as soon as the count reaches this number, even with entries left.
    int gameOverLimit = 3;
    // Not reset between rounds: two bottles in the first round and one in the second make 3.
    int gameOverCount = 0;
    // Hides the bottle counter's object as the last stage opens.
    bool hideEndAnimatorOnLastRound = true;

protected:
    Routine pickMeAnimCallback() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    void revealIcon(const Shared<BasePick>& revealPick) override;
    // The implementation does not read endGame; it looks for a following round in the outcome
    // instead.
    Routine endStage(bool endGame) override;

private:
    Routine rollUpFromPick(int64_t credits);
    void takeRound();

    Shared<RoundPicks> currentRoundPicks;
    // The entry the next press will spend, drawn before that press; null once the round has run
    // out.
    Shared<BasePick> currentPick;
};

} // namespace casino
