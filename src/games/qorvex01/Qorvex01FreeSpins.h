#pragma once

#include "games/qorvex01/Qorvex01Game.h"

namespace platform {
class Camera;
}

namespace casino {

/// The farm machine's free spins: the base game's growing levels, stopping at the third, and a well that sprays water
/// drops onto the symbols that the server marks, each mark doubling the wins through its symbol.
class Qorvex01FreeSpins : public Qorvex01Game<PlopFreeSpinGame> {
public:
    static constexpr float ARC_PATH_TIME = 0.7f;
    static constexpr int SPLINE_FRAME_TOTAL = 20;
    static constexpr float DELAY_BETWEEN_DROPS = 0.1f;
    static constexpr const char* SPARKLY_DROP = "SparklyDrop";
    static constexpr const char* WELL_IMPACT = "WellImpact";
    static constexpr const char* WELL_SPLASH = "WellSplash";
    static constexpr float WATER_DROP_GLOBAL_SCALE = 4.0f;
    static constexpr const char* MARK_SUFFIX = "-2X";
    static constexpr const char* SPLASH_NAME = "splash_group";
    /// The well stands on the third reel.
    static constexpr int WELL_REEL = 2;

    static void describe(Description<Qorvex01FreeSpins>& type);

    void initFreespins() override;
    void startNextFreespin() override;
    void onWinningSymbolRemoved(const Shared<SlotSymbol>& symbolRemoved) override;
    Routine onPloppingFinished(bool useTumbleOutcome) override;

    Routine doSpreadMultiplierDrops();
    void onDropReachedTarget(Ref<SceneObject> splinningObj);
    Routine playSplashAnimOnSymbol(Shared<SlotSymbol> symbol);
    void adjustSymbolWaterDrop(const Shared<SlotSymbol>& symbol, const Ref<SceneObject>& waterdrop);
    Vec3 getGlobalSymbolLowerRightCornerPos(const Shared<SlotSymbol>& symbol);
    Vec3 getReelCenterPosition(int reelIndex, int boxIndex);
    void replaceWaterDropsWithSymbolVersions();
    void hideAllMultiMarkers();
    void resetMutatedSymbols();

    Ref<Camera> reelCamera;
    Ref<SceneObject> waterDropTemplate;
    Ref<SceneObject> waterDropCollection;
    Ref<Camera> widgetCamera;

    int numDropsSpawned = 0;
    int finishedMoveDropCount = 0;
    /// Each marked symbol with its name before the mark.
    List<std::pair<Shared<SlotSymbol>, std::string>> mutatedSymbols;
    /// Each flying drop with the symbol that it flies to.
    List<std::pair<Ref<SceneObject>, Shared<SlotSymbol>>> targetedSymbols;
    List<Ref<SceneObject>> usedMultiMarkers;
    List<Ref<SceneObject>> freeMultiMarkers;

protected:
    void placeWaterDropAfterLevelChange(const Shared<SlotSymbol>& symbol, bool wasDropShown) override;

private:
    Vec3 onWidgetCamera(Vec3 world, float z) const;
    bool isMarked(const Shared<SlotSymbol>& symbol) const;
    Ref<SceneObject> takeDrop();
};

} // namespace casino
