#pragma once

#include "slots/games/SlotBaseGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The desert machine's base game. When the server turns cells wild, the genie sweeps across the reels and the
/// named cells whirl into the genie wild one after another, while the machine's trigger whirls until the last has
/// turned. Birds and a small genie pass over the background between spins. The free spins stage the same sweep
/// through the class-wide routines here.
class Duzurudu01 : public SlotBaseGame {
public:
    static void describe(Description<Duzurudu01>& type);

    using Continuation = Delegate<void()>;

    /// The sweep across the reels, from the scene template.
    struct DuzuruduInfo {
        static void describe(Description<DuzuruduInfo>& type);

        Ref<SceneObject> duzuruduTemplate;
        Ref<Animator> duzuruduAnimator;
        std::string animationName;
    };

    static constexpr float TW_DIAMOND_OUTCOME_ANIMATION_SHOW_TIME = 1.65f;
    static constexpr float SCATTER_ANIMATION_WAIT = 2.5f;
    static constexpr float TIME_BETWEEN_DIAMONDS = 0.5f;
    static constexpr float TIME_BEFORE_START_DIAMONDS = 0.45f;
    static constexpr const char* DUZURUDU_FLYBY_SOUND = "TWLogoFlybyDuzurudu01";
    static constexpr const char* LEFT_WHOOSH_SOUND = "TWRedWhooshInFromLeftDuzurudu01";
    static constexpr const char* RIGHT_WHOOSH_SOUND = "TWRedWhooshInFromRightDuzurudu01";
    static constexpr const char* SYMBOL_MUTATION_SOUND = "TWLogoTransformsDuzurudu01";
    static constexpr float SYMBOL_MUTATION_DELAY = 1.55f;
    static constexpr const char* SCATTER_SYMBOL_ANIMATE = "scatter_symbol_animate";
    static constexpr const char* OUTCOME_LEFT = "TW_Outcome_Left";
    static constexpr const char* OUTCOME_RIGHT = "TW_Outcome_Right";
    static constexpr float REVEAL_LIFETIME = 1;
    static constexpr float WAIT_AFTER_WILDS = 1;
    static constexpr Vec3 TW_REVEAL_LOCAL_POSITION = {0, 0.05f, 1};

    void reelsStoppedCallback() override;

    /// The staging after the stop, for the base game and the free spins alike. `callback` ends the spin, once: after
    /// the last cell, at once without mutations, and also when the server's grid is broken.
    static Routine doDuzuruduWilds(
        Ref<ReelGame> reelGame, DuzuruduInfo duzuruduInfo, Continuation callback, Ref<SceneObject> revealTemplate);
    static Routine doScatterSymbolAnimations(Ref<ReelGame> reelGame);
    static Routine playTWAnimationTillDuzuruduDone(
        Shared<SlotSymbol> twSymbol, Ref<ReelGame> reelGame, Ref<SceneObject> revealTemplate);

    static void resetStaticClassData();

    /// While the sweep and the cells' changes run; the base game and the free spins share it.
    static inline bool isFlyingInDiamonds = false;

    DuzuruduInfo duzuruduInfo;
    Ref<SceneObject> duzuruduRevealTemplate;
    Ref<SceneObject> ambientBirds;
    Ref<Animator> ambientDuzuruduAnimator;
    float duzuruduAnimLength = 1.5f;
    float MIN_WAIT_TIME_DUZURUDU = 0;
    float MAX_WAIT_TIME_DUZURUDU = 0;
    float MIN_WAIT_TIME_BIRDS = 0;
    float MAX_WAIT_TIME_BIRDS = 0;
    bool shouldPlayBirds = true;
    bool shouldAnimateDuzurudu = true;
    bool hasMovedWingsIntoBackground = false;

protected:
    void update() override;

private:
    Routine playAndWaitBirds();
    Routine playAndWaitDuzurudu();
    static Routine turnCell(
        Ref<ReelGame> reelGame, int reel, Shared<SlotSymbol> symbol, Ref<SceneObject> revealTemplate);
};

} // namespace casino
