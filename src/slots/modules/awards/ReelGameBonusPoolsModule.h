#pragma once

#include "slots/display/OutcomeDisplayController.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
class Sprite;
} // namespace platform

namespace casino {

class BaseBonusPoolsComponent;
class BonusPool;
class BonusPoolItem;
class SlotSymbol;

/// Plays a bonus pool won in the base game, after the spin's own rollup: the player picks one of the pool's objects,
/// and the picked item either multiplies the spin's base payout, whose difference is credited, or turns cells of
/// the reels wild and shows the outcome that the server worked out with them.
class ReelGameBonusPoolsModule : public SlotModule {
public:
    static void describe(Description<ReelGameBonusPoolsModule>& type);

    static constexpr const char* SCATTER_MULTIPLIER_TRAVEL_SOUND_KEY = "scatter_multiplier_travel";
    static constexpr const char* SCATTER_MULTIPLIER_ARRIVE_SOUND_KEY = "scatter_multiplier_arrive";
    static constexpr const char* SCATTER_MULTIPLIER_ARRIVE_VO_SOUND_KEY = "scatter_multiplier_arrive_vo";

    Routine bonusAfterRollup(Shared<JSON> bonusPoolsJson, int64_t basePayout, int64_t bonusPayout,
        RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate);
    Routine attachWDMutationEffectThenDestroy(Shared<SlotSymbol> symbol);

    /// The x of the badge over each pick position, which the pick objects stand above.
    static float badgeX(int buttonChoice) { return static_cast<float>(buttonChoice) * 574 - 365; }

protected:
    void onCreate() override;

private:
    /// The names that a multiplier pick may show on the wild it passed over: symbols in view that the pool allows.
    List<std::string> shownSourceCandidates(const BonusPool& pool) const;
    Routine payMultiplier(int multiplier, int64_t basePayout, int64_t bonusPayout, RollupDelegate rollupDelegate,
        bool doBigWin, BigWinDelegate bigWinDelegate);
    void playMeterPop();
    Routine reevaluate(Shared<JSON> reevaluations);
    Routine turnWild(Shared<SlotSymbol> symbol);

    Ref<SceneObject> bonusParent;
    Ref<SceneObject> bonusCharacter;
    Ref<Sprite> bonusSprite;
    List<Ref<SceneObject>> bonusMultiplierSprites;
    Ref<SceneObject> meterPopObject;
    float meterPopDuration = 0;
    Ref<Animator> meterPopAnimator;
    std::string meterPopAnimationName;
    Ref<BaseBonusPoolsComponent> bonusPoolComponent;
    int buttonChoice = 0;
    float SCATTER_MULTIPLIER_ARRIVE_VO_SOUND_DELAY = 0;
    bool hasWildMutation = false;
    Ref<SceneObject> wildMutationSceneObject;
    float wildMutationWaitTime = 0.4f;
    float wildMutationDestroyTime = 1;
    std::string wildMutationSoundKey = "basegame_vertical_wild_reveal";

    bool hasPlayedWildSound = false;
    float meterPopStartTime = 0;
};

} // namespace casino
