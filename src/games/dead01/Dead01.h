/*
 * Declares a reel game whose reshuffle is played as a cyclone, with the records, timings and state
 * that its routines pass between them. Loose pieces are kept by symbol name and target cells by
 * reel and row, so a cell is filled by a piece of the right name wherever it came from. The
 * routines run side by side on one object and meet through the shared map, symbolsToLand and
 * prewarmSpinning, so one reshuffle has to end before another starts.
 */
#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/variants/ReshuffleGame.h"

namespace platform {
class Animator;
class ClipPlayer;
} // namespace platform

namespace casino {

class SlotReel;
class SlotSymbol;
class RuxoCoroutine;

/// The haunted machine's base game. Its reshuffle is a cyclone: every symbol is torn off the reels, whirls about the
/// middle, and lands again where the new arrangement puts it, those that turn wild first.
class Dead01 : public ReshuffleGame {
public:
    // One step of the landing order. A negative reelID makes it a pause of waitTime seconds, as
    // {-1, 0, 0.1}; otherwise it names a cell, as {4, 2, 0}, and waitTime is not read.
    struct SymbolLandInfo {
        SymbolLandInfo(int reelID, int symbolID, float waitTime)
            : reelID(reelID)
            , symbolID(symbolID)
            , waitTime(waitTime)
        {
        }
        int reelID;
        int symbolID;
        float waitTime;
    };

    // A cell to land on. The index counts in the reel's whole symbolList, not in its visible rows;
    // -1 with no reel marks a place that was never filled in.
    struct SymbolPosition {
        SymbolPosition() = default;
        SymbolPosition(int index, Shared<SlotReel> reel)
            : index(index)
            , reel(std::move(reel))
        {
        }
        int index = -1;
        Shared<SlotReel> reel;
    };

    struct CyclonePiece : Counted {
        CyclonePiece(Shared<SlotSymbol> symbol, float timeInCyclone)
            : symbol(std::move(symbol))
            , timeInCyclone(timeInCyclone)
        {
        }
        Shared<SlotSymbol> symbol;
        float timeInCyclone;
    };

    using Cyclone = OrderedMap<std::string, List<Shared<CyclonePiece>>>;
    using Positions = List<List<SymbolPosition>>;

    static constexpr const char* PRERESHUFFLE_SOUND = "RiftPreMoan";
    static constexpr const char* CYCLONE_AMBIENT_SOUND = "RiftBaseWipe";
    static constexpr const char* SYMBOLS_COME_LOOSE = "RiftSymbolReelsShimmerLoose";
    static constexpr const char* WILD_TRANSFORM_START_SOUND = "RiftEvilCreatureFlyin";
    static constexpr const char* SYMBOL_TURN_WILD_SOUND = "RiftEvilSpiritTurnWild";
    static constexpr const char* SYMBOLS_LAND_SOUND = "RiftSymbolThud";
    static constexpr const char* BN1_SOUND = "SymbolAnimateRudaZevu2BN1";
    static constexpr const char* BN2_SOUND = "SymbolAnimateRudaZevu2BN2";
    static constexpr const char* WITCH_LAUGH_SOUND = "WitchLaughCG";
    static constexpr const char* EYE_GLOW_STATE = "Dead01_Reel_EyeGlow_Animation";
    static constexpr float VORTEX_SPIN_SPEED = 253;
    // Used twice: as the time in which the whirl shrinks a symbol to 1% of its size, and as the
    // wait after the last symbol has come loose. Changing it keeps the two in step.
    static constexpr float CYCLONE_TIME = 2.5f;
    static constexpr float TIME_BEFORE_VORTEX_SPIN = 1.5f;
    static constexpr float TIME_LAND_SYMBOLS = 0.25f;
    static constexpr float TIME_LAND_WILD_SYMBOLS = 1.0f;
    static constexpr float TIME_BETWEEN_WILD_TRANSFORMS = 0.25f;
    static constexpr float TIME_AFTER_WILDS_LAND = 1.0f;
    static constexpr float TIME_BETWEEN_SYMBOLS_LANDING = 0.1f;
    static constexpr float TIME_BETWEEN_REELS = 1.0f;
    static constexpr float TIME_SCREEN_SHAKE = 2.0f;
    static constexpr float MIN_TIME_EYE_GLOW = 3.0f;
    static constexpr float MAX_TIME_EYE_GLOW = 7.0f;
    static constexpr float TIME_REMOVE_SYMBOLS = 0.025f;
    static constexpr int FORCED_TIER = 687;

    static void describe(Description<Dead01>& type);

    Dead01();

    Routine prespin() override;
    Routine playBonusAcquiredEffects() override;
    void touchKey(KeyCode keyCode) override;
    void playPrereshuffleEffects() override;
    Routine startBonusAfterRollupWithDelay(float delay) override;
    Routine startReshuffle(SymbolMatrix newSymbolMatrix) override;

    Routine skullEyeGlowCoroutine();
    Routine preVortexSpin();
    Routine addSymbolsToCylone(Shared<Cyclone> nameToSymbolList);
    Routine spinSymbols(Shared<Cyclone> nameToSymbolList);
    Routine transformWilds(
        Shared<Cyclone> nameToSymbolList, Shared<SymbolMatrix> finalSymbolPositions, Shared<Positions> symbolPositions);
    Routine landSymbols(
        Shared<Cyclone> nameToSymbolList, Shared<SymbolMatrix> finalSymbolPositions, Shared<Positions> symbolPositions);
    Routine landSymbol(
        Shared<SlotSymbol> symbol, Vec3 moveFrom, Vec3 rotateFrom, Vec3 scale, float duration, bool isWild);
    Routine preVortexEffectOnSymbol(Shared<SlotSymbol> symbol);

    Ref<ClipPlayer> skullAnimation;
    Ref<Animator> skullEyeGlow;
    std::optional<CoroutineRepeater> skullEyeGlowRepeater;
    List<Ref<SceneObject>> objectsToShake;
    Ref<SceneObject> vortex;
    Ref<Transform> centerOfReels;
    // Started by playPrereshuffleEffects and stopped by startReshuffle once the wilds are done, or
    // else by the next prespin.
    Shared<RuxoCoroutine> shakeCoroutine;
    // Cells still waiting for their symbol. startReshuffle adds one per cell, and a finished
    // landing or a skipped cell takes one off; a path that forgets to do so leaves the reshuffle
    // waiting for good.
    int symbolsToLand = 0;
    int skullAnimationCount = 0;
    // Keeps the spin loop running while addSymbolsToCylone is still tearing symbols off; after
    // that symbolsToLand alone decides.
    bool prewarmSpinning = false;
    ForcedOutcomeTable reshuffleForcedOutcomesWithPayline;
    ForcedOutcomeTable reshuffleForcedOutcomesWithoutPayline;
    bool symbolLandedSinceLastPause = false;
    List<SymbolLandInfo> orderToLandSymbols;

protected:
    void onCreate() override;
    void update() override;

private:
    void stopShake();
    void reverseVortex();
    /// Moves the first piece of the name onto its cell and starts its landing; false when the cyclone has none.
    bool landPiece(Shared<Cyclone> cyclone, Shared<SymbolMatrix> finalPositions, Shared<Positions> positions, int reel,
        int row, bool isWild);
};

} // namespace casino
