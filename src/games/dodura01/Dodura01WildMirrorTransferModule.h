#pragma once

#include "slots/modules/multigame/MultiGameWildMirrorTransferModule.h"

namespace casino {

class RandomSceneObjectCacher;
class SceneObjectCacher;

/// Draws each fold of wilds between the games: an overlay on the landed wild, a sparkle trail to the target, a burst
/// there and the wild forming. The targets turn wild when every transfer has landed, and before the bonus game is
/// made on a spin that wins one.
class Dodura01WildMirrorTransferModule : public MultiGameWildMirrorTransferModule {
public:
    static void describe(Description<Dodura01WildMirrorTransferModule>& type);

    Routine executePreReelsStopSpinning() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnBonusGameEnded() override { return true; }
    Routine executeOnBonusGameEnded() override;
    bool needsToExecuteOnPreBonusGameCreated() override { return true; }
    Routine executeOnPreBonusGameCreated() override;
    Routine doWildsTransfer(Shared<SlotSymbol> fromSymbol, Shared<SlotSymbol> toSymbol, Vec3 targetPosition) override;

    static inline const std::string WD_OVERLAY_SOUND_KEY = "TW_symbol_land";
    static inline const std::string WD_FEATURE_END_KEY = "TW_symbol_resolve";

protected:
    void onCreate() override;

    void cleanUpObjects();
    /// One of the overlay variants, drawn at random.
    Ref<SceneObject> takeOverlay();
    /// Until the transfers that were started have all landed. One whose source reel never stopped was never started.
    Routine waitForTransfers();
    /// On a bonus spin the targets turn wild at once, before the bonus game is made.
    Routine turnTargetsBeforeBonus();

    Ref<SceneObject> sparkleTrailObject;
    Ref<SceneObject> sparkleExplosionObject;
    Ref<SceneObject> mutatingWDObject;
    List<Ref<SceneObject>> wdOverlayObjects;
    float SPARKLE_TRAIL_WAIT = 0;
    float MUTATION_ANIM_LENGTH = 0;
    float SPARKLE_EXPLOSION_LENGTH = 0.25f;
    float MUTATED_SYMBOL_Z_OFFSET = 0;

    Ref<RandomSceneObjectCacher> wdOverlayCache;
    Shared<SceneObjectCacher> mutatingWDCache;
    Shared<SceneObjectCacher> sparkleTrailCache;
    Shared<SceneObjectCacher> sparkleExplosionCache;
    List<Ref<SceneObject>> activeOverlays;
    List<Ref<SceneObject>> activeMutatedSymbols;
    List<Ref<SceneObject>> activeSparkleTrails;
    List<Ref<SceneObject>> activeSparkleExplosions;
    bool hasBonus = false;
    /// Transfers started and not yet landed.
    int transfersInFlight = 0;
};

} // namespace casino
