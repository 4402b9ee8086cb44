#pragma once

#include "slots/games/cascade/TumbleFreeSpinGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The free spins of the catapult's cascade machine: a catapult stone that falls onto the reels lands and turns wild,
/// and while one is in view the catapult throws a rock at each cell that the drop's mutation marks, doubling it.
class Com05FreeSpins : public TumbleFreeSpinGame {
public:
    static void describe(Description<Com05FreeSpins>& type);

    static constexpr float ROCK_TWEEN_TIME = 1.0f;
    static constexpr float EXTRA_MUTATION_WAIT_TIME = 2.0f;
    static constexpr float ROCK_INTERVAL_TIME = 0.1f;
    static constexpr float TW_ANIMATE_DELAY = 0.4f;
    static constexpr float TW_CATAPULT_WAIT_DELAY = 0.3f;
    static constexpr float TW_TURN_WILD_WAIT_1 = 1.0f;
    static constexpr float TW_TURN_WILD_ANIM_TIME = 0.85f;
    static constexpr const char* TW_SYMBOL_ANIMATE_SOUND = "CatapultStoneInit";
    static constexpr const char* TW_VO_SOUND = "TWPreVOHagar";
    static constexpr const char* CATAPULT_FIRE = "CatapultFire";
    static constexpr const char* BOULDER_IMPACT = "CatapultImpacts";
    static constexpr const char* TW_LAND_ANIM = "land";
    static constexpr const char* TW_TURN_WILD_ANIM = "turnWild";
    static constexpr const char* TW_WIN_ANIM = "com05_tw_anim";

    void initFreespins() override;
    Routine prespin() override;
    void gameEnded() override;

    bool isTWSymbolShowing() const;
    Routine doMutations();

    Ref<SceneObject> multiplierTemplate;
    Ref<Transform> rockStartPosition;
    Vec3 rockOffset;
    List<Ref<SceneObject>> rocks;
    List<Ref<Transform>> path;
    Ref<Animator> twAnimator;
    bool hasPlayedCatapultAudio = false;

protected:
    Routine doSpecialTWAnims(Shared<SlotSymbol> symbol) override;
    Routine onPloppingFinished(bool useTumbleOutcome) override;

private:
    /// Every rock still riding a symbol, of this run and earlier ones.
    List<Ref<SceneObject>> thrownRocks;
    /// A rock goes with its symbol when the symbol leaves the reels, so that no display given back carries one.
    void removeRocksOfSymbolsGone();
    void destroyRocks();
};

} // namespace casino
