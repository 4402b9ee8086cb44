#pragma once

#include "slots/games/SlotBaseGame.h"

namespace platform {
class Animator;
class Transform;
} // namespace platform

namespace casino {

class OutcomeDisplayController;

/// The ice machine's base game. After every spin a winning wild still under its ice is broken free by the bear, and
/// when the server turns cells wild the trigger on the third reel throws a snowball at each of them. The ice shatters
/// into the free spins, which throw the same snowballs through the class-wide routines here.
class Lls07 : public SlotBaseGame {
public:
    static void describe(Description<Lls07>& type);

    using Continuation = Delegate<void()>;

    static constexpr const char* ICE_SHATTER_TRANSITION_INTRO_ANIM_NAME = "LLS07_transitionIntro";
    static constexpr float ICE_SHATTER_INTRO_TIME = 1;
    static constexpr float SHATTER_SOUND_DELAY = 0.6f;
    static constexpr float AFTER_ICE_SHATTER_WAIT_TIME = 0.2f;
    static constexpr const char* SNOWBALL_ANIMATION_NAME = "LLS07_IcePrincesses_Reel_TWSnowballs_01_Animation";
    static constexpr const char* ANIM_NOT_ANIMATING = "not_animating";
    static constexpr float SNOWBALL_STAGGER_TIME = 0.25f;
    static constexpr float SNOWBALL_MOVE_TIME = 0.666f;
    static constexpr const char* SNOWBALL_LAUNCH_SOUND = "LaunchSnowball";
    static constexpr const char* SNOWBALL_LANDS_SOUND = "SnowballTurnsWild";
    static constexpr const char* BEAR_BREAKS_ICE_SOUND = "BearBreaksIce";
    static constexpr const char* BEAR_ROAR_SOUND = "BearRoar";
    static constexpr const char* ICE_TRANSITION_START_SOUND = "IceTransitionStart";
    static constexpr const char* ICE_TRANSITION_END_SOUND = "IceTransitionFinish";

    static constexpr const char* TRIGGER_SYMBOL = "TW";
    static constexpr int THROWING_REEL = 2;
    static constexpr float BEAR_ROAR_VOLUME = 0.5f;

    void reelsStoppedCallback() override;
    Routine onBonusGameEndedCorroutine() override;

    /// The bear's reveals of the winning wilds whose ice still stands. The reel game is not used.
    static void doSpecialWildMutations(const Ref<ReelGame>& reelGame,
        const Ref<OutcomeDisplayController>& outcomeDisplayController, const Shared<SlotOutcome>& outcome);
    /// The snowballs, for the base game and the free spins alike, ending with `gameReelStoppedCallback`.
    static Routine doSnowballWilds(
        Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback, Ref<SceneObject> snowballTemplate);
    static Routine playSnowballAnimation(Ref<Transform> parentTransform, Shared<SlotSymbol> twSymbol,
        Shared<SlotSymbol> targetSymbol, Ref<SceneObject> snowballTemplate);
    /// Hands the idle snowballs of the free spins to the base game, or lets them go with no base game to take them.
    static void unparentSnowballs();

    static void resetStaticClassData();

    static inline List<Ref<SceneObject>> s_freeSnowballs;
    static inline List<Ref<SceneObject>> s_displayedSnowballs;

    Ref<SceneObject> twSnowballSymbolTemplate;
    Ref<SceneObject> baseGameBkg;
    Ref<SceneObject> baseGameBkgEffects;
    Ref<SceneObject> freeSpinsBkg;
    Ref<Animator> iceShatterTransitionAnim;

protected:
    void onDestroy() override;

    Routine reelsStoppedCoroutine();
    Routine doFreeSpinsTransition();

private:
    static void turnToTrigger(const Shared<SlotSymbol>& symbol);
    void setReelsActive(bool active);
};

} // namespace casino
