#pragma once

#include "slots/games/SlotBaseGame.h"

namespace platform {
class Animator;
class ClipPlayer;
class MeshRenderer;
class Transform;
} // namespace platform

namespace casino {

class PlayingAudio;

/// The bomber machine's base game. When the server turns cells wild, a bomber flies over to its crew's calls and a
/// bomb falls on each named cell, bursting it into a wild; the triggers turn once the last bomb has gone off. A plane
/// now and then crosses the sky, and a fly-over carries the player into the free spins. The free spins strike through
/// the class-wide routines here, with the same pool of bombs.
class Farrowyn01 : public SlotBaseGame {
public:
    static void describe(Description<Farrowyn01>& type);

    using Continuation = Delegate<void()>;

    static constexpr const char* AMBIENT_AIRPLANE_ANIM_STATE_1 = "Airplane_play1_Animation";
    static constexpr const char* ANIM_NOT_ANIMATING = "not_animating";
    static constexpr float MIN_AMBIENT_AIRPLANE_ANIM_TIME = 5;
    static constexpr float MAX_AMBIENT_AIRPLANE_ANIM_TIME = 8;
    static constexpr const char* TW_BOMBER_FLY_OVER_ANIM_NAME = "Farro01_planeFlyOver_Animation";
    static constexpr const char* TW_BOMB_FALLING_ANIM_NAME = "Farro01_FallingBomb_Animation";
    static constexpr float TIME_BEFORE_TW_BOMBS_GO_OFF = 0.75f;
    static constexpr float TW_BOMB_OUTCOME_ANIMATION_SHOW_TIME = 1.65f;
    static constexpr float BOMB_DROP_STAGGER_TIME = 0.25f;
    static constexpr const char* FREESPIN_TRANSITION_PLANE_FLYOVER = "free_spin_plane_flyover";
    static constexpr float FREESPIN_TRANSITION_FADE_OUT_BASE_TIME = 1;
    static constexpr float FREESPIN_TRANSITION_FADE_IN_FS_TIME = 1;
    static constexpr const char* BOMB_WHISTLE_SOUND = "BombWhistle";
    static constexpr const char* PLANE_FLY_BY_SOUND = "TWFarrowynFlyby";
    static constexpr const char* PRE_BOMB_DROP_VO_SOUND = "TWFarrowynPreBombVO";
    static constexpr const char* BOMB_DROP_VO_SOUND = "TWFarrowynBombDropVO";
    static constexpr const char* POST_BOMB_DROP_VO_SOUND = "TWFarrowynPostBombVO";
    static constexpr const char* BOMB_SOUND = "Bomb";
    static constexpr const char* FREE_SPIN_TRANSITION_FLY_BY_SOUND = "FreespinFarrowynFlyby";

    static constexpr const char* TRIGGER_SOUND = "TriggerWildTaDa";
    static constexpr const char* TRIGGER_SYMBOL = "TW";
    static constexpr const char* WILD_SYMBOL = "TW-WD";
    static constexpr float BOMB_FALL_TIME = 1;
    static constexpr float WAIT_AFTER_BOMBER = 0.25f;
    static constexpr float WAIT_BEFORE_FADE_IN = 0.25f;
    static constexpr float TRANSITION_PLANE_SPEED = 0.5f;
    static constexpr Vec3 AMBIENT_PLANE_REST = {17.5f, 4, 6.5f};

    void reelsStoppedCallback() override;
    Routine onBonusGameEndedCorroutine() override;

    /// The strike, for the base game and the free spins alike; `gameReelStoppedCallback` ends the spin once it is over.
    static Routine doBomberStrikeWilds(Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback,
        Ref<Animator> twBomberFlyOverAnimator, Ref<SceneObject> bombDropTemplate);
    static Routine playBombAnimation(
        Ref<Transform> parentTransform, Vec3 pos, Shared<SlotSymbol> symbol, Ref<SceneObject> bombDropTemplate);
    static Routine playTWAnimationTillBombingDone(Shared<SlotSymbol> twSymbol);
    /// Hands the idle bombs of the free spins to the base game, or lets them go with no base game to take them.
    static void unparentBombAnimations();
    /// Sets the fade of the renderer's material: 1 hides it, 0 shows it.
    static void setFadeAmount(const Ref<MeshRenderer>& renderer, float amount);
    /// Waits while the voice plays, and not at all when it could not be played.
    static Routine waitWhilePlaying(Ref<PlayingAudio> voice);

    void resetAmbientPlanes();
    void setRandomAmbientPlaneTime();

    static void resetStaticClassData();

    static inline List<Ref<SceneObject>> s_freeBombAnimations;
    static inline List<Ref<SceneObject>> s_playingBombAnimations;
    static inline bool isDroppingBombs = false;

    /// One background plane's comings and goings, which both games run each frame with their own animator.
    struct AmbientPlane {
        float ambientPlaneAnimTimer = 0;
        bool isPlayingAmbientPlaneAnim = false;
        bool isAmbientPlaneAnimStarted = false;

        void step(const Ref<Animator>& animator, const char* state);
    };

    Ref<Animator> ambientAirplaneAnimator;
    AmbientPlane ambientPlane;
    Ref<Animator> twBomberFlyOverAnimator;
    Ref<SceneObject> bombDropTemplate;
    Ref<MeshRenderer> backgroundMesh;
    Ref<MeshRenderer> freeSpinBackgroundMesh;
    Ref<SceneObject> gameFrame;
    Ref<ClipPlayer> freeSpinPlaneTransition;

protected:
    void update() override;
    void onDestroy() override;

    Routine reelsStoppedCoroutine();
    Routine doFreeSpinsTransition();

private:
    void setReelsActive(bool active);
};

} // namespace casino
