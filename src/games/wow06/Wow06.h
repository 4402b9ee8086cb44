#pragma once

#include "slots/games/SlotBaseGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The dragon machine's base game. When the server turns cells wild, two dragons breathe fire over the reels, the
/// named cells burn row by row from the bottom into the dragon wild, and the trigger that landed turns last. The free
/// spins breathe the same fire through the class-wide routines here.
class Wow06 : public SlotBaseGame {
public:
    static void describe(Description<Wow06>& type);

    using Continuation = Delegate<void()>;

    static constexpr const char* FIRE_SOUND = "TWDragonFire";
    static constexpr const char* TW_SOUND = "TWDragonInit";
    static constexpr const char* TRANSFORM_SOUND = "TWDragonTransformFireburst";
    static constexpr const char* LEFT_DRAGON_ANIMATION = "Dragon_Lf_ani";
    static constexpr const char* LEFT_DRAGON_STILL = "Dragon_Lf_still";
    static constexpr const char* RIGHT_DRAGON_ANIMATION = "Dragon_Rt_ani";
    static constexpr const char* RIGHT_DRAGON_STILL = "Dragon_Rt_still";
    static constexpr float TW_OUTCOME_ANIMATION_SHOW_TIME = 1.65f;
    static constexpr float SCATTER_ANIMATION_WAIT = 1.5f;
    static constexpr float TIME_BETWEEN_MUTATION = 0.25f;
    static constexpr float TIME_BEFORE_START_ANIMATION = 1.25f;
    static constexpr float BURN_WAIT_TIME = 0.65f;
    static constexpr float PRE_MUTATE_WAIT_TIME = 0.5f;
    static constexpr float FIRE_SOUND_DELAY = 0.5f;
    static constexpr const char* TW_LANDING = "TWLanding";
    static constexpr const char* TW_MUTATE = "TWMutate";
    /// Rows above this one, from the bottom, never burn.
    static constexpr int TOP_BURNING_ROW = 3;

    void reelsStoppedCallback() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    /// The staging after the stop, for the base game and the free spins alike. `callback` ends the spin, once: after
    /// the fire, at once without mutations, and also when the server's grid is broken. The template is not used.
    static Routine doAnimationWilds(Ref<ReelGame> reelGame, Continuation callback, Ref<SceneObject> unusedTemplate,
        Ref<Animator> leftDragonAnimator, Ref<Animator> rightDragonAnimator);
    static Routine doScatterSymbolAnimations(Ref<ReelGame> reelGame);
    static Routine burnSymbol(Shared<SlotSymbol> symbol);
    static Routine playTWAnimationTillAnimationDone(
        Shared<SlotSymbol> twSymbol, Ref<ReelGame> reelGame, Ref<SceneObject> unusedTemplate);
    /// The landing of a trigger on a stopped reel: its sound and its outcome animation.
    static void animateLandedTriggers(const Shared<SlotReel>& stoppedReel);

    static void resetStaticClassData();

    /// While the fire runs; the base game and the free spins share it.
    static inline bool isBreathingInFire = false;

    Ref<Animator> leftDragonAnimator;
    Ref<Animator> rightDragonAnimator;
};

} // namespace casino
