#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class SceneObjectCacher;

/// The diamond machine's base game. When the server turns cells wild, a diamond flies from the side of the reels onto
/// each of them in turn and it becomes the diamond wild, while the machine's trigger sparkles until the last has
/// landed. Its free spins fly the same diamonds through the class-wide routines here.
class Ruru02 : public SlotBaseGame {
public:
    static void describe(Description<Ruru02>& type);

    using Continuation = Delegate<void()>;

    /// The diamonds' set-up, from the scene template.
    struct DiamondInfo {
        static void describe(Description<DiamondInfo>& type);

        Ref<SceneObject> diamondTemplate;
        Ref<SceneObject> leftDiamondStart;
        Ref<SceneObject> rightDiamondStart;
        float diamondTweenTime = 12;
        /// The diamonds that have landed, ready to fly again; made from the template as the first spins need them.
        Shared<SceneObjectCacher> diamondPool;
    };

    static constexpr Vec3 FLYING_DIAMOND_LOCAL_SCALE = {1, 2, 1};
    static constexpr Vec3 DIAMOND_END_POINT_OFFSET = {0, -0.4f, 0};
    static constexpr Vec3 TW_REVEAL_LOCAL_POSITION = {0, 0.05f, 1};

    static constexpr const char* DIAMOND_SHIMMER_SOUND = "TWDiamondShimmer";
    static constexpr const char* DIAMOND_TRANSFORM_SOUND = "TWDiamondTransforms";
    static constexpr const char* SPARKLY_WHOOSH_SOUND = "SparklyWhooshDown1";
    static constexpr float TW_DIAMOND_OUTCOME_ANIMATION_SHOW_TIME = 1.65f;
    static constexpr float SCATTER_ANIMATION_WAIT = 1.5f;
    static constexpr float TIME_BETWEEN_DIAMONDS = 1.25f;
    static constexpr float TIME_BEFORE_START_DIAMONDS = 0.45f;
    static constexpr float WHOOSH_FADE_OUT = 0.3f;
    static constexpr float REVEAL_LIFETIME = 1;
    static constexpr float WAIT_AFTER_DIAMONDS = 1;

    void reelsStoppedCallback() override;

    /// The staging after the stop, for the base game and the free spins alike. `callback` ends the spin, once: after
    /// the diamonds, at once without mutations, and also when the server's grid is broken.
    static Routine doDiamondWilds(
        Ref<ReelGame> reelGame, DiamondInfo diamondInfo, Continuation callback, Ref<SceneObject> revealTemplate);
    static Routine doScatterSymbolAnimations(Ref<ReelGame> reelGame);
    static Routine playTWAnimationTillDiamondsDone(
        Shared<SlotSymbol> twSymbol, Ref<ReelGame> reelGame, Ref<SceneObject> revealTemplate);
    static Routine destroyObjectAfterDelay(Ref<SceneObject> go, float delay);
    /// The reveal over a symbol that has just turned, gone again after a second.
    static void showReveal(const Ref<ReelGame>& reelGame, const Shared<SlotSymbol>& symbol,
        const Ref<SceneObject>& revealTemplate, Vec3 at);

    static void resetStaticClassData();

    /// While the diamonds fly; the base game and the free spins share it.
    static inline bool isFlyingInDiamonds = false;

    DiamondInfo diamondInfo;
    Ref<SceneObject> diamondRevealTemplate;

protected:
    void onCreate() override;

private:
    static Routine flyDiamondTo(Ref<ReelGame> reelGame, DiamondInfo diamondInfo, int reel, Shared<SlotSymbol> target,
        Ref<SceneObject> revealTemplate);
};

} // namespace casino
