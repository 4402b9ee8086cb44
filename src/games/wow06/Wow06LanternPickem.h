/*
 * Declares the lantern round on top of PickingGame, with the scene objects it animates, its
 * timings and the state that lasts from pick to pick. The base starts the protected routines for
 * presses and hints, while the private ones close the round and refresh the candle's labels. A
 * good pick waits 1 + 0.5 + 0.1 = 1.6 seconds before its score begins to count.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
// Held here only through Ref, so the headers of these types are left to the source file.
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickGameButtonData;
class PickemPick;

/// Paper lanterns lit by a candle whose multiplier grows by one with every lantern, until one burns up.
class Wow06LanternPickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<Wow06LanternPickem>& type);

    static constexpr const char* INTRO_VO = "LanternIntroVO";
    static constexpr const char* PICKME_SOUND = "rollover_sparkly";
    static constexpr const char* LANTERN_SHIMMER = "LanternSparklyShimmer";
    static constexpr const char* LANTERN_IGNITE = "LanternIgniteLantern";
    static constexpr const char* LANTERN_FLOAT = "LanternFloatsSparklyImpactArpeggio";
    static constexpr const char* LANTERN_STINGER = "LanternBurnsUpStinger";
    static constexpr const char* FIREWORK_SPRAY = "FireworksSpray";
    static constexpr const char* SUMMARY_VO = "LanternSummaryVO";
    static constexpr const char* CANDLE_TRAVEL_SFX = "CandleTravelsSparklyWhoosh";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr const char* LANTERN_PICKME_ANIM = "PickingObject_lantern01_PickMe";
    static constexpr const char* LANTERN_STILL_ANIM = "PickingObject_lantern01_Still";
    static constexpr const char* LANTERN_REVEAL_ANIM = "PickingObject_lantern01_Reveal01";
    static constexpr const char* LANTERN_FLY_ANIM = "PickingObject_lantern01_Reveal02";
    static constexpr const char* LANTERN_REVEAL_GAME_OVER_ANIM = "PickingObject_lantern01_Reveal_GameOver";
    static constexpr const char* LANTERN_REVEAL_GRAY_GO_ANIM = "PickingObject_lantern01_notSelectGameOver";
    static constexpr const char* LANTERN_REVEAL_GRAY_NUM_ANIM = "PickingObject_lantern01_notSelectNumber";
    static constexpr const char* WINBOX_ANIM = "winbox_anim";
    static constexpr const char* WINBOX_STILL = "winbox_still";
    static constexpr const char* CANDLE_FADE = "candle_fadeOut";
    static constexpr const char* CANDLE_LOOP = "candle_loop";
    // How long a hint plays before its lantern goes back to the still state, provided it can still
    // be picked.
    static constexpr float PICKME_DELAY = 0.75f;
    // The pause between two revealed lanterns, which a skip can shorten; the other waits of the
    // round are fixed.
    static constexpr float LANTERN_REVEAL_DELAY = 0.15f;
    static constexpr float POST_FIRECRACKER_DELAY = 0.5f;
    static constexpr float PRE_REVEAL_DELAY = 1;
    static constexpr float END_GAME_DELAY = 1.5f;
    static constexpr float POST_LANTERN_SELECTED = 1;
    // Serves as both the length of the tween and the wait beside it, so the two stay in step.
    static constexpr float CANDLE_FLIGHT_TIME = 0.5f;
    static constexpr float IGNITE_TIME = 0.1f;

    using PickingGame::init;
    // The using declaration above keeps other init overloads of the base visible, which this
    // override would otherwise hide.
    void init() override;

    // Flies to each good lantern and back home. It may be unset: the movement is then skipped, and
    // the waits and the payment stay the same.
    Ref<SceneObject> candle;
    Ref<Animator> candleAnimator;
    Ref<Animator> winBoxAnimator;
    Ref<Label> candleMultiplier;
    Ref<Label> candleMultiplierShadow;
    // Applies to the next good pick. It starts at 1, so the first lantern pays its plain credits,
    // and it rises by one for each good pick.
    int multiplier = 1;
    // The entry of the latest press, kept as a member while the routine waits; the next press
    // replaces it.
    Shared<PickemPick> pickemPick;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;

private:
    Routine revealAllLanterns();
    void showMultiplier();
};

} // namespace casino
