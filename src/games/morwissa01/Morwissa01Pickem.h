/*
 * Declares a four-stage pick bonus: its animation states, sounds and waits, the scene objects it
 * lights or relabels, and the overrides that fit it into the shared round logic. Most sound names
 * and the icon celebrations come in sets of four, one for each stage, and the lists of scene
 * objects are read with the same stage number, counted from 0.
 */
#pragma once

#include "games/common/RoundBasedPickem.h"

namespace platform {
class Animator;
class Label;
class Particles;
} // namespace platform

namespace casino {

/// The soirée's four rounds of picks: credits and multipliers of the whole win while the player picks on, the
/// advance that opens the next round, and the game over; the final round ends on its first pick.
class Morwissa01Pickem : public RoundBasedPickem {
public:
    static void describe(Description<Morwissa01Pickem>& type);

    static constexpr const char* PICKME_ANIM = "morwissa01_picking object_pick me";
    // State names are passed on as they stand, so keep spelling and capitals: this one says Still
    // where the final round's says still.
    static constexpr const char* PICKME_STILL = "morwissa01_picking object_Still";
    static constexpr const char* TYPE_1_REVEAL_END = "morwissa01_picking object_reveal end";
    static constexpr const char* TYPE_1_REVEAL_ADVANCE = "morwissa01_picking object_reveal morwissa";
    static constexpr const char* TYPE_1_REVEAL_NUMBER = "morwissa01_picking object_reveal number";
    // The gray states are for objects the player did not pick, which revealIcon shows as a round
    // ends.
    static constexpr const char* TYPE_1_REVEAL_END_GRAY = "morwissa01_picking object_not selected end";
    static constexpr const char* TYPE_1_REVEAL_ADVANCE_GRAY = "morwissa01_picking object_not selected morwissa";
    static constexpr const char* TYPE_1_REVEAL_NUMBER_GRAY = "morwissa01_picking object_not selected number";
    static constexpr const char* FINAL_PICKME_ANIM = "morwissa01_final round picking object_pick me";
    static constexpr const char* FINAL_PICKME_STILL = "morwissa01_final round picking object_still";
    static constexpr const char* ICON_CELEBRATION_1 = "morwissa01_first_round_icon_celebration";
    static constexpr const char* ICON_CELEBRATION_2 = "morwissa01_second_round_icon_celebration";
    static constexpr const char* ICON_CELEBRATION_3 = "morwissa01_third_round_icon_celebration";
    static constexpr const char* ICON_CELEBRATION_4 = "morwissa01_final_round_icon_celebration";
    // A key that init looks up through Audio::soundMap; the round sounds below are passed to
    // Audio::play directly.
    static constexpr const char* INTRO_VO = "bonus_intro_vo";
    static constexpr const char* PICKME_1 = "PickMeRound1Morwissa";
    static constexpr const char* PICKME_2 = "PickMeRound2Morwissa";
    static constexpr const char* PICKME_3 = "PickMeRound3Morwissa";
    static constexpr const char* PICKME_4 = "PickMeRound4Morwissa";
    static constexpr const char* REVEAL_SFX = "reveal_others";
    static constexpr const char* LOSE_SFX = "PickemLoseMorwissa";
    static constexpr const char* LOSE_VO = "BonusGameOverVOMorwissa";
    static constexpr const char* ADVANCE_SFX_1 = "Pick1Morwissa";
    static constexpr const char* ADVANCE_SFX_2 = "Pick2Morwissa";
    static constexpr const char* ADVANCE_SFX_3 = "Pick3Morwissa";
    static constexpr const char* ADVANCE_SFX_4 = "Pick4Morwissa";
    static constexpr const char* ADVANCE_VO_1 = "BonusRound1VOMorwissa";
    static constexpr const char* ADVANCE_VO_2 = "BonusRound2VOMorwissa";
    static constexpr const char* ADVANCE_VO_3 = "BonusRound3VOMorwissa";
    static constexpr const char* ADVANCE_VO_4 = "BonusRound4VOMorwissa";
    static constexpr const char* BG_MUSIC_1 = "BonusBg1Morwissa";
    static constexpr const char* BG_MUSIC_2 = "BonusBg2Morwissa";
    static constexpr const char* BG_MUSIC_3 = "BonusBg3Morwissa";
    static constexpr const char* BG_MUSIC_4 = "BonusBg4Morwissa";
    static constexpr const char* NUMBER_REVEAL_1 = "PickemRound1CreditsMorwissa";
    static constexpr const char* NUMBER_REVEAL_2 = "PickemRound2CreditsMorwissa";
    static constexpr const char* NUMBER_REVEAL_3 = "PickemRound3CreditsMorwissa";
    static constexpr const char* NUMBER_REVEAL_4 = "PickemRound4CreditsMorwissa";
    static constexpr const char* MULTIPLIER_REVEAL_SFX = "FinalPickemMultiplierMorwissa";
    // The same clip name as ADVANCE_VO_4, so replacing that clip is heard in both places.
    static constexpr const char* MULTIPLIER_REVEAL_VO = "BonusRound4VOMorwissa";
    static constexpr float PICKME_TIME = 1.0f;
    // Gives the reveal animation half a second before the score starts to count; a losing pick is
    // given the same wait.
    static constexpr float PRE_ROLLUP_WAIT = 0.5f;
    static constexpr float PRE_REVEAL_WAIT = 0.5f;
    static constexpr float REVEAL_WAIT = 0.15f;
    // endStage hands both of these waits to endRound: the longer for a round that had leftovers to
    // show, the shorter for one with none.
    static constexpr float POST_REVEAL_WAIT_LONG = 2.0f;
    static constexpr float POST_REVEAL_WAIT_SHORT = 1.0f;

    using PickingGame::init;
    void init() override;

    Ref<Label> jackpotLabel;
    List<Ref<Animator>> roundIconAnimators;
    Ref<SceneObject> winBoxParticles;
    Ref<SceneObject> intialStagesBGSet;
    // Optional: when set, it takes over as currentWinAmountText in the final round; otherwise the
    // earlier label stays in use.
    Ref<Label> finalWinAmountText;
    List<Ref<Particles>> leftParticles;
    List<Ref<Particles>> rightParticles;

protected:
    Routine pickMeAnimCallback() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    void revealIcon(const Shared<BasePick>& revealPick) override;
    Routine revealRoundEntry(Shared<PickGameButtonData> pick, Shared<BasePick> entry) override;
    // With false the leftovers are revealed and the bonus goes on, with true it ends;
    // revealRoundEntry passes true only in the final stage.
    Routine endStage(bool endGame) override;

private:
    Routine type1ButtonSelected(Ref<SceneObject> button);
    void advance();

    // Set in init and again in advance, right after the stage changes. It must match currentStage,
    // since both the picks and the leftovers are read from it.
    Shared<RoundPicks> currentRoundPick;
};

} // namespace casino
