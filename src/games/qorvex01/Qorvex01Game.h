#pragma once

#include "slots/games/cascade/PlopFreeSpinGame.h"
#include "slots/games/cascade/PlopSlotBaseGame.h"

#include <type_traits>

namespace platform {
class Camera;
class Material;
} // namespace platform

namespace casino {

/// What the farm machine's base game and free spins share: a level that grows with each cascade of a spin, which
/// turns the crops to the next row of their texture and raises the animals to their grown art and then their sign,
/// and the way the symbols poof away, plop in and rise on a shadow when they win.
template <class Host> // PlopSlotBaseGame or PlopFreeSpinGame
class Qorvex01Game : public Host {
public:
    using Cell = typename Host::Cell;
    using Cluster = typename Host::Cluster;

    static constexpr bool IS_FREE_SPINS = std::is_base_of_v<PlopFreeSpinGame, Host>;
    static constexpr int MAX_LEVEL = 3;
    static constexpr const char* CLOD_HIT = "ClodHit";
    static constexpr const char* LEVEL_ONE_TO_LEVEL_TWO = "SymbolsGrow1HSX201";
    static constexpr const char* LEVEL_TWO_TO_LEVEL_THREE = "SymbolsGrow2HSX201";
    static constexpr const char* REMOVING_SYMBOLS_SOUND = "ClodsGoPoof";
    static constexpr const char* GROWN_SUFFIX = "-L2";
    static constexpr const char* SIGN_NAME = "sign_mesh";
    static constexpr const char* CROP_NAME = "crop_mesh";
    static constexpr const char* WATER_DROP_NAME = "Waterdrop";

    /// Puts one crop material on the texture row of a level: the rows run from the first level down.
    static void levelUpMinorCropInstanceMaterial(const Shared<Material>& mat, int level);
    /// Every active crop below the object takes the row of the level.
    static void levelUpCropsOf(const Ref<SceneObject>& object, int level);

    void levelUpMinors(int level);
    void setSymbolsToCorrectLevel(int level);
    void startDoHappySymbolAnimations(const Shared<SlotSymbol>& symbol, int symbolNum);
    void startDoIdleSymbolAnimations(const Shared<SlotSymbol>& symbol);

    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;
    Routine prespin() override;

    int currentLevel = 1;
    float startingShadowScale = 0.037f;
    float symbolWinDelay = 0.1f;
    /// How far a base-game winner's shadow shrinks while it is raised; the free spins' shadows keep their size.
    float shrinkingShadowScalar = 0.7f;
    Vec3 shadowOffset;
    Ref<SceneObject> shadow;

protected:
    template <typename Type>
    static void describeFarm(Type& type)
    {
        type.field("startingShadowScale", &Qorvex01Game::startingShadowScale)
            .field("symbolWinDelay", &Qorvex01Game::symbolWinDelay)
            .field("shadowOffset", &Qorvex01Game::shadowOffset)
            .field("shadow", &Qorvex01Game::shadow);
    }

    Routine displayWinningSymbols() override;
    Routine removeWinningSymbols() override;
    Routine doExtraBeforePloppingNewSymbols() override;
    Routine removeASymbol(Shared<SlotSymbol> symbol, bool shouldUseRevealTemplate) override;
    Routine plopSymbolAt(int row, int column) override;
    Routine doWinMovementAndPaybox(
        Shared<SlotSymbol> symbol, Cell cell, Cluster cluster, int symbolNum, bool hasDoneCluster) override;

    /// The level back at 1 as a spin begins, crops on their first row.
    virtual void resetLevel();
    /// The reels camera draws the raised winners over the frame while they show.
    virtual void setWinningCameraDepth(bool isRaised) {}
    /// The free spins keep a marked animal's water drop through the change of its art.
    virtual void placeWaterDropAfterLevelChange(const Shared<SlotSymbol>& symbol, bool wasDropShown) {}

private:
    static bool isAnimal(const std::string& name) { return name.starts_with('M'); }
    static bool isCrop(const std::string& name) { return name.starts_with('F'); }
    /// The animal takes its art of the level while keeping its place on the reel.
    void growAnimal(const Shared<SlotSymbol>& symbol);
};

} // namespace casino
