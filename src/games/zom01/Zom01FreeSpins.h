#pragma once

#include "slots/games/FreeSpinGame.h"
#include "slots/games/variants/PooledCellOverlays.h"

namespace platform {
class SkinnedMesh;
} // namespace platform

namespace casino {

/// The zombie machine's free spins: while the reels spin, a zombie head splats onto the first cell that the server
/// turns wild and flies on to each of the others, leaving a wild over every one; the cells turn wild at the stop. A
/// shotgun blast opens the spins.
class Zom01FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Zom01FreeSpins>& type);

    void initFreespins() override;
    /// Starts the spin without looking for bonuses, so none is added, and spreads the wilds before the reels stop.
    void startNextFreespin() override;
    void reelsStoppedCallback() override;
    Routine playIntroAnimation() override;

    /// The head's flight across this spin's cells; the outcome goes to the engine at its end.
    Routine doSpreadWilds();
    /// The cells under the overlays turn wild, and the overlays go back to the pool.
    void clearMutationWildSymbols();
    void hideAllWildMarkers();

    static constexpr const char* OVERLAY_WILD = "WD";
    static constexpr const char* REEL_WILD = "WW";
    static constexpr const char* OVERLAY_SHADER = "Unlit/GUI Texture (+100)";
    static constexpr float MARKER_SPEED = 4;
    static constexpr float FIRST_SPLAT_WAIT = 1;
    static constexpr float SPLAT_WAIT = 0.25f;
    static constexpr float HAND_OVER_WAIT = 0.25f;
    static constexpr const char* HEAD_SPLAT_SOUND = "HeadSplat";
    static constexpr const char* SQUISH_SOUND = "squish";
    static constexpr const char* MOAN_SOUND = "ZombieMoans";
    static constexpr const char* SHOTGUN_SOUND = "ZAShotgunBlast";
    static constexpr const char* BLAST_MOAN_SOUND = "ZombieBlastSplatMoan";
    static constexpr const char* TORSO_MATERIAL = "torso_mat (Instance)";
    static constexpr float SHOT_WAIT = 0.1f;

    Ref<SceneObject> wildMarkerTemplate;
    Ref<SceneObject> freeSpinIntroAnim;
    Ref<SkinnedMesh> freeSpinMeshRenderer;
    Ref<SceneObject> introShotFX;
    Ref<SceneObject> zombieGlowIntroFX;

    /// Heads are made as a spin needs them and kept for the spins after it.
    List<Ref<SceneObject>> usedWildMarkers;
    List<Ref<SceneObject>> freeWildMarkers;
    PooledCellOverlays mutationWildSymbols;

private:
    Ref<SceneObject> takeWildMarker();
};

} // namespace casino
