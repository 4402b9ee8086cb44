/*
 * Declares the lantern picking game with its sound names, animation states and timings. The
 * constants are fixed in code, while the scene references and the three sparkle timings are
 * members that `describe` registers as fields. The multiplier, the current pick and the voice
 * toggle are state carried through the round by the pick coroutine.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickGameButtonData;
class PickemPick;

/// Lanterns under the coyote moon: each credit pick is paid at the multiplier, which the rising moon raises by one.
class Gen10PickemWolfGame : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<Gen10PickemWolfGame>& type);

    static constexpr const char* INTRO_VO = "BonusIntroVOCoyote";
    static constexpr const char* PICKME_SOUND = "HowlPickMe";
    static constexpr const char* HOWL_WOLF = "HowlPickWolf";
    static constexpr const char* HOWL_REVEAL_WOLF = "HowlRevealHowl";
    static constexpr const char* MULTIPLIER_ADVANCE = "HowlAdvx";
    static constexpr const char* PICK_BAD = "HowlRevealBad";
    static constexpr const char* SUMMARY_VO = "BonusSummaryVOCoyote";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr const char* POOPER_VO = "HowlPickPooperVO";
    static constexpr const char* HOWL_VO = "HowlPickVOCoyote";
    static constexpr const char* TRAIL_SFX = "value_move";
    static constexpr const char* MULTIPLIER_LANDED = "HowlCreditMultiplied";
    // Takes the place of `MULTIPLIER_ADVANCE` when the multiplier reaches 15.
    static constexpr const char* FINAL_MULTIPLIER_VALUE = "Howl15X";
    static constexpr const char* PICKME_ANIM = "Picking object_Pick me";
    static constexpr const char* STILL_ANIM = "Picking object_Still";
    static constexpr const char* OBJECT_REVEAL_ANIM = "Picking object_reveral number";
    static constexpr const char* OBJECT_REVEAL_GAME_OVER_ANIM = "Picking object_reveral end";
    static constexpr const char* OBJECT_REVEAL_GRAY_GO_ANIM = "Picking object_not Selected end";
    static constexpr const char* OBJECT_REVEAL_GRAY_NUM_ANIM = "Picking object_not Selected number";
    static constexpr const char* WINBOX_ANIM = "Win Box loop";
    static constexpr const char* WINBOX_STILL = "Win Box still";
    static constexpr const char* MOON_REVEAL = "moon_reveal";
    static constexpr const char* MOON_LOOP = "moon_Loop";
    static constexpr float PICKME_DELAY = 1;
    // Follows the one second of `PICKME_DELAY`, so a full pick-me call takes five seconds.
    static constexpr float POST_PICKME_DELAY = 4;
    // The pause after each lantern in the final reveal: six lanterns take about 0.9 seconds.
    static constexpr float OBJECT_REVEAL_DELAY = 0.15f;
    static constexpr float POST_REVEAL_ANIM_DELAY = 0.5f;
    static constexpr float PRE_REVEAL_DELAY = 1;
    static constexpr float END_GAME_DELAY = 1.5f;
    // Serves both paths: before the trail on a credit pick, and after the score roll-up on a
    // game-over pick.
    static constexpr float POST_OBJECT_SELECTED = 1;
    static constexpr float IGNITE_TIME = 0.8f;
    static constexpr float POOPER_VO_DELAY = 0.8f;
    static constexpr float POST_MOON_REVEAL_DELAY = 1.5f;

    using PickingGame::init;
    // The using declaration above keeps the base class's other `init` overloads visible, which
    // this override would otherwise hide.
    void init() override;

    Ref<Animator> winBoxAnimator;
    Ref<Animator> moonAnimator;
    Ref<Label> multiplierText;
    // Replaced at each press and read again after waits, so a second press must stay locked out
    // until the first is finished.
    Shared<PickemPick> pickemPick;
    // What the next credit pick is paid at. It goes up by one after the payment, so the first
    // credit pick pays 1X.
    int multiplier = 1;
    bool playPickVO = true;
    float SPARKLE_TRAIL_TIMING = 1;
    float SPARKLE_HOLD_TIMING = 0.5f;
    float SPARKLE_EXPLOSION_DUR = 1;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;

private:
    Routine revealAllLanterns();
    void showMultiplier();
};

} // namespace casino
