#pragma once

#include "core/scene/Layers.h"
#include "slots/modules/sticky/LockingStickySymbolModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SceneObjectCacher;

/// Free spins in which wilds lock where they land, all of a spin at once, and each bonus symbol on the fifth reel that
/// no locked wild covers sends a sparkle to the spin count, which adds a spin.
class Hot01FreespinModule : public LockingStickySymbolModule {
public:
    static void describe(Description<Hot01FreespinModule>& type);

    static constexpr const char* EXPLOSION_ANIMATION_NAME = "fsExplosion_anim";
    static constexpr const char* WILD_SYMBOL_LOCK_SOUND_MAPPING = "freespin_wd_symbol_lock";
    static constexpr const char* WILD_SYMBOL_LAND_SOUND_MAPPING = "freespin_wd_symbol_land";
    static constexpr const char* FREESPIN_PLUS_ONE_TRAVEL_SOUND_MAPPING = "freespin_add_one_spin_travel";
    static constexpr const char* FREESPIN_PLUS_ONE_ARRIVE_SOUND_MAPPING = "freespin_add_one_spin_arrive";
    static constexpr const char* FREESPIN_PLUS_ONE_LAND_SOUND_MAPPING_PREFIX = "freespin_add_one_spin_land_";
    static constexpr const char* FREESPIN_PLUS_ONE_VO_MAPPING = "freespin_add_one_spin_vo";

    bool needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override { return true; }
    void executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;
    Routine executeOnPreSpin() override;

protected:
    void onCreate() override;
    Routine grantFreeSpins(int numberOfFreespins, float grantDelay) override;
    Routine changeSymbolToSticky(int reelID, int position, std::string name) override;
    virtual void animate(Ref<SceneObject> sparkleEffect);

    void onAnimationComplete(Ref<SceneObject> sparkleEffect);
    Routine deactivateSpinExplosion();
    void moveSparkleToFreeSpinCount(const Ref<SceneObject>& sparkleEffect);
    /// The flight at an even speed, the sparkle facing the spin count all the way.
    void flyStraightFacingSpinCount(const Ref<SceneObject>& sparkleEffect);
    /// Mapped through the game's sounds.
    static void playMapped(const std::string& key);
    Ref<SceneObject> spinCountLabelObject() const;
    /// Where the spin count shows, for that object's camera.
    Vec3 spinCountPositionFor(const Ref<SceneObject>& object) const;

    Ref<SceneObject> stickyEffect;
    List<Ref<SceneObject>> freeSpinSparkleEffects;
    Ref<Animator> freeSpinExplosion;
    Ref<SceneObject> freeSpinExplosionTemplate;
    int wildOverlayLayer = Layers::ID_SLOT_OVERLAY;
    std::string WILD_SYMBOL_LOCK_VO;
    bool SHOULD_STAGGER_ADD_SPIN_EFFECT = false;
    bool isWildVOPlayed = false;
    bool isSpinPlusOneVOPlayed = false;
    int freeSpinPlusOneSoundCount = 1;
    bool isFirstStickySymbolPlayed = false;
    Shared<SceneObjectCacher> stickyEffectCacher;
    List<int> stickyWildsOnLastReelPositions;
    float TIME_MOVE_SPARKLE = 1.0f;
    float STICKY_SYMBOL_REVEAL_ANIM_LENGTH = 1.033f;
    float EXPLOSION_DEACTIVATION_DELAY = 2.0f;
};

} // namespace casino
