/*
 * Sets out the timings, clip and sound names, scene references and coroutines with which the base
 * game stages its dynamite wilds and its passage into free spins. The two public overrides are the
 * entry points, while the staged steps are protected and return Routine, so they can wait between
 * beats. The fade state is kept in a flag that other code can read but not set.
 */
#pragma once

#include "slots/games/SlotBaseGame.h"

namespace platform {
class Animator;
class ClipPlayer;
class Transform;
} // namespace platform

namespace casino {

class SlotSymbol;

/// The base game of a machine whose dynamite turns cells wild when the reels stop: each trigger symbol is plunged
/// into a wild, and every cell that the server names blows up into one. A rocket flies the player into free spins.
class ZiraRir03 : public SlotBaseGame {
public:
    static void describe(Description<ZiraRir03>& type);

    static constexpr float DELAY_BEFORE_PLUNDGE_ANIMATION = 0.5f;
    static constexpr float PLUNGER_DROP_ANIMATION_SHOW_TIME = 1.25f;
    static constexpr float DELAY_BEFORE_SHOWING_EXPLOSIONS = 0.15f;
    // A quarter of EXPLOSION_SYMBOL_SWAP_TIMING: four of these intervals fit into its 0.5.
    static constexpr float TIME_BETWEEN_EXPLOSIONS = 0.125f;
    static constexpr float EXPLOSION_SYMBOL_SWAP_TIMING = 0.5f;
    static constexpr float DELAY_BEFORE_SHOW_PAYLINES = 0.25f;
    static constexpr float TRANSITION_FADE_TO_BLACK_TIME = 1.15f;
    static constexpr float ROCKET_VO_WAIT_TIME = 1.08f;
    static constexpr float ROCKET_EXIT_WAIT_TIME = 1.25f;
    static constexpr const char* ROCKET_TRANSITION_MOVE_ANIM_NAME = "DD03_Transition_Rocket Tovo all";
    static constexpr const char* ROCKET_TRANSITION_COMBINED_ANIMS_NAME = "Take 001";
    static constexpr const char* ANIM_NOT_ANIMATING = "not_animating";
    static constexpr const char* BEFORE_PLUNDGE_ANIMATION_SOUND = "KXFireInTheHole";
    static constexpr const char* PLUNDGE_ANIMATION_SOUND = "TWDuck74Plunger";
    static constexpr const char* EXPLOSION_SOUND = "TWDuck74Explosion";
    static constexpr const char* POST_EXPLOSION_VO = "TovoBaWhoom74";
    static constexpr const char* ROCKET_START_SOUND = "BonusTransitionDuck74Pt1";
    static constexpr const char* ROCKET_IDLE_SOUND = "BonusTransitionDuck74Loop";
    static constexpr const char* ROCKET_VO = "TovoRocketVO";
    static constexpr const char* ROCKET_EXIT_SOUND = "BonusTransitionDuck74Pt2";

    // Returns void and so cannot wait itself; anything that takes time belongs in a Routine such
    // as reelsStoppedCoroutine.
    void reelsStoppedCallback() override;
    Routine onBonusGameEndedCorroutine() override;

    bool isFadedToBlack() const { return isFullyFadedToBlack; }

protected:
    Routine reelsStoppedCoroutine();
    Routine doFreeSpinsTransition();
    Routine doDynamiteWilds();
    // The arguments are taken by value because a coroutine can outlive the call that made it: a
    // reference to a caller's local string could dangle after the first wait.
    Routine playExplosion(
        Ref<Transform> parentTransform, Vec3 pos, Shared<SlotSymbol> symbol, std::string newSymbolName);
    Routine fadeGameToBlack(float duration);

    Ref<SceneObject> explosionTemplate;
    Ref<SceneObject> blackTransitionFade;
    Ref<ClipPlayer> rocketTransitionAnimation;
    Ref<Animator> rocketTransitionMovementAnimator;
    Ref<SceneObject> fireworkTransitionAnimation;
    List<Ref<SceneObject>> freeExplosionAnimations;
    bool isFullyFadedToBlack = false;
};

} // namespace casino
