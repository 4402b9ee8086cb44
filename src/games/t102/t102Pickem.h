/*
 * Declares a picking bonus that adapts RoundBasedPickem by overriding its start, idle animation,
 * button, reveal and stage-end steps. Most of those steps are routines, so they can suspend while
 * an animation or a sound plays. Animation states are put together for each round from one prefix
 * and a suffix, whereas round sounds have a constant of their own per round. The scene references
 * are public, and the picks of the current round are kept in a private pointer.
 */
#pragma once

#include "games/common/RoundBasedPickem.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

/// The robot works' four rounds of picks: credits, the advance mark that opens the next round, or the end; a
/// multiplier multiplies everything won and ends the bonus, and so does round 4's credit pick.
class t102Pickem : public RoundBasedPickem {
public:
    static void describe(Description<t102Pickem>& type);

    // Comes first in a state's name: round 2 with ROUND_PICKME_ANIM_SUFFIX gives "round2 Picking
    // Object_Pick Me". The suffixes begin with a space that belongs to the name, so it must not be
    // trimmed.
    static constexpr const char* ROUND_SELECTION_PREFIX = "round";
    static constexpr const char* ROUND_PICKME_ANIM_SUFFIX = " Picking Object_Pick Me";
    static constexpr const char* ROUND_PICKME_STILL_SUFFIX = " Picking Object_still";
    static constexpr const char* ROUND_REVEAL_END_SUFFIX = " Picking Object_reveal end";
    // Has the same form as the suffixes around it, leading space included, so it too needs the
    // round in front, as in "round3 Picking Object_reveal Multiplier".
    static constexpr const char* ROUND_REVEAL_END_MULTIPLIER = " Picking Object_reveal Multiplier";
    static constexpr const char* ROUND_REVEAL_ADVANCE_SUFFIX = " Picking Object_reveal advances";
    static constexpr const char* ROUND_REVEAL_NUMBER_SUFFIX = " Picking Object_reveal number";
    static constexpr const char* ROUND_REVEAL_GRAY_END_SUFFIX = " Picking Object_not selected end";
    static constexpr const char* ROUND_REVEAL_GRAY_ADVANCE_SUFFIX = " Picking Object_not selected advances";
    static constexpr const char* ROUND_REVEAL_GRAY_NUMBER_SUFFIX = " Picking Object_not selected number";
    static constexpr const char* ROUND_REVEAL_GRAY_MULTIPLIER_SUFFIX = " Picking Object_not selected Multiplier";
    // This and the next are whole state names, with neither a round in front nor a leading space.
    static constexpr const char* JACKPOT_ANIMATE = "celebration meter ani";
    static constexpr const char* JACKPOT_STILL = "celebration meter idle";
    static constexpr float PICKME_TIME = 3.0f;
    static constexpr float PRE_ROLLUP_WAIT = 0.5f;
    static constexpr float REVEAL_WAIT = 1.0f;
    static constexpr float MID_REVEAL_WAIT = 0.25f;
    static constexpr const char* INTRO_VO = "bonus_intro_vo";
    static constexpr const char* BG_MUSIC_1 = "BonusBg1TIBB";
    static constexpr const char* BG_MUSIC_2 = "BonusBg2TIBB";
    static constexpr const char* BG_MUSIC_3 = "BonusBg3TIBB";
    static constexpr const char* BG_MUSIC_4 = "BonusBg4TIBB";
    static constexpr const char* PICKME_1 = "PickMeRound1TIBB";
    static constexpr const char* PICKME_2 = "PickMeRound2TIBB";
    static constexpr const char* PICKME_3 = "PickMeRound3TIBB";
    static constexpr const char* PICKME_4 = "PickMeRound4TIBB";
    // Three advance sounds serve four rounds, because round 4 has no further round to open.
    static constexpr const char* ROUND_1_ADVANCE = "PickemRound1AdvanceTIBB";
    static constexpr const char* ROUND_2_ADVANCE = "PickemRound2AdvanceTIBB";
    static constexpr const char* ROUND_3_ADVANCE = "PickemRound3AdvanceTIBB";
    static constexpr const char* ROUND_1_ADVANCE_VO = "BonusPickAdvanceVOTIBB";
    static constexpr const char* ROUND_2_ADVANCE_VO = "BonusPickAdvanceVO2TIBB";
    static constexpr const char* ROUND_3_ADVANCE_VO = "BonusPickAdvanceVO3TIBB";
    static constexpr const char* ROUND_1_CREDITS = "PickemRound1CreditsTIBB";
    static constexpr const char* ROUND_2_CREDITS = "PickemRound2CreditsTIBB";
    static constexpr const char* ROUND_3_CREDITS = "PickemRound3CreditsTIBB";
    static constexpr const char* ROUND_4_CREDITS = "PickemRound4CreditsTIBB";
    static constexpr const char* MULTIPLIER_VFX = "FinalPickemMultiplierTIBB";
    static constexpr const char* LOSE_SFX = "PickemLoseTIBB";
    static constexpr const char* LOSE_VO = "BonusOverVOTIBB";
    static constexpr const char* REVEAL_SFX = "reveal_others";

    using PickingGame::init;
    // An override of init() alone would hide the base's init overloads with other parameters; the
    // using-declaration above keeps them callable on this class.
    void init() override;

    Ref<Animator> jackpotAnimationWinArea;
    Ref<SceneObject> initialStagesOverlay;
    Ref<Label> jackpotLabel;
    Ref<Label> finalWinAmountText;

protected:
    Routine pickMeAnimCallback() override;
    // The button is taken by value, so the coroutine holds its own copy across suspensions; a
    // reference could dangle once the caller returns.
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    void revealIcon(const Shared<BasePick>& revealPick) override;
    Routine revealRoundEntry(Shared<PickGameButtonData> pick, Shared<BasePick> entry) override;
    Routine endStage(bool endGame) override;

private:
    Routine type1ButtonSelected(Ref<SceneObject> button);
    /// The round's state of a pick object: "round", the round's number from 1, and the suffix.
    std::string roundState(const char* suffix) const;
    void showJackpot();

    Shared<RoundPicks> currentRoundPick;
};

} // namespace casino
