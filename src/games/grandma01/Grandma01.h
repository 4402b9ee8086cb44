#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class SceneObjectCacher;

/// The holiday machine's base game. When the server turns cells wild, the fruitcake trigger keeps bouncing while a
/// reindeer sleigh flies in over each named cell and turns it into the fruitcake wild; the trigger turns last. The
/// free spins stage the same flights, through the class-wide routines here, given their own scene references.
class Grandma01 : public SlotBaseGame {
public:
    static void describe(Description<Grandma01>& type);

    using Continuation = Delegate<void()>;

    /// The sleighs' set-up, from the scene template.
    struct SleighInfo {
        static void describe(Description<SleighInfo>& type);

        Ref<SceneObject> sleighTemplate;
        Ref<SceneObject> leftSleighStart;
        Ref<SceneObject> rightSleighStart;
        float sleighTweenTime = 12;
    };

    /// What a calling game hands the sleigh routines: its scene references and the pools made from them.
    struct Sleighs {
        SleighInfo info;
        Ref<SceneObject> mutationReveal;
        Shared<SceneObjectCacher> sleighPool;
        Shared<SceneObjectCacher> revealPool;
        bool isFreeSpins = false;
    };

    static constexpr Vec3 FLYING_DIAMOND_LOCAL_SCALE = {1, 1, 1};
    static constexpr Vec3 FLYING_DIAMOND_REVERSE_LOCAL_SCALE = {-1, 1, 1};

    static constexpr const char* REINDEER_FLY_IN = "TWReindeerFliesIn";
    static constexpr float SLEIGH_FLY_DELAY_TIME = 0.75f;
    static constexpr const char* FRUITCAKE_TRANSFORM_SOUND = "TWFruitcakeTransformsSparklyImpact";
    static constexpr const char* GRANDMA_TRANSFORM_SOUND = "TWReindeerVsGrandma";
    static constexpr const char* FINAL_TRANSFORM = "TWFinalTransform";
    static constexpr float TIME_BEFORE_START_DIAMONDS = 0.45f;
    static constexpr float TIME_BETWEEN_SLEIGHS = 0.3f;
    static constexpr float SLEIGH_RIDE_TIME = 2.5f;
    static constexpr float SNOW_EXPLOSION_WAIT_TIME = 0.4f;
    static constexpr float WAIT_TO_DESTROY_TIME = 3.7f;
    static constexpr float POST_MUTATION_WAIT = 1.5f;
    static constexpr float TW_DIAMOND_OUTCOME_ANIMATION_SHOW_TIME = 1.65f;
    static constexpr float LAST_MUTATE_WAIT = 0.5f;
    static constexpr float LAST_MUTATE_DESTROY_WAIT = 2.0f;
    static constexpr const char* SCATTER_SOUND = "ScatterGrandma";
    static constexpr float SCATTER_SYMBOL_DELAY_1 = 0.3f;
    static constexpr float SCATTER_SYMBOL_DELAY_2 = 0.9f;
    static constexpr float SCATTER_ANIMATION_WAIT = 1.5f;
    static constexpr const char* CHALLENGE_BONUS_SOUND = "SymbolBonusPickEntranceBell";
    static constexpr const char* FREESPIN_BONUS_SOUND = "SymbolBonusFreespinJingleBell";
    static constexpr float PATH_START_DISTANCE = 7;
    static constexpr float PATH_RISE = 3;

    void reelsStoppedCallback() override;
    Routine playBonusAcquiredEffects() override;

    /// The whole staging after the stop; `callback` is called once, when the last trigger has turned (or the last
    /// cell, when no trigger is in view), and at once when there is nothing to stage or the grid is broken.
    static Routine doSleighWilds(Ref<ReelGame> reelGame, Sleighs sleighs, Continuation callback);
    static Routine playTWAnimationTillSleighsDone(Ref<ReelGame> reelGame, Shared<SlotSymbol> twSymbol, Sleighs sleighs);
    static Routine waitThenMutate(Shared<SlotSymbol> symbol, float delay);
    static Routine doScatterSymbolAnimations(Ref<ReelGame> reelGame);
    static Sleighs sleighsOf(const SleighInfo& info, const Ref<SceneObject>& mutationReveal, bool isFreeSpins);

    static void resetStaticClassData();

    SleighInfo sleighInfo;
    Ref<SceneObject> mutationReveal;

    /// From the launch of the first sleigh until a while after the last; base game and free spins share it.
    static inline bool isFlyingInSleighs = false;
    /// The reel, from 0, that the latest sleigh flew to.
    static inline int mutationReelIndex = -1;

protected:
    void onCreate() override;

private:
    static Shared<RuxoCoroutine> launchSleigh(
        const Ref<ReelGame>& reelGame, const Sleighs& sleighs, int reel, const Shared<SlotSymbol>& target);

    Sleighs sleighs;
};

} // namespace casino
