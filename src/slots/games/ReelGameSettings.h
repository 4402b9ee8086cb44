#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/render/LayerMask.h"

namespace platform {
class Panel;
class Texture;
} // namespace platform

namespace casino {

class SymbolInfo;

/// The part of a reel game that its machine's template sets. Some machines and modules change these as they play.
struct ReelGameSettings {
    // Layout.
    List<Ref<SceneObject>> reelRoots;
    Ref<Panel> reelPanel;
    /// Between the centres of two symbols, in the units of a reel root.
    float symbolVerticalSpacing = 0.5f;
    float spaceBetweenReels = 0;
    /// Fits the reels between the top overlay and the spin panel, all but what lies on the omitted layers.
    bool isNewCentering = false;
    LayerMask layersToOmitNewCenteringOn;

    // The kind of machine.
    bool isPlopGame = false;
    bool isTumbleGame = false;
    bool isProgressive = false;
    bool isScatterForBonus = false;
    bool hasSpotlight = false;
    bool hasMutationsInReeval = false;
    bool hasMultipleLinkedReelSets = false;
    List<int> linkedReelStartingReelIndices;
    List<std::string> permanentWildReels;
    /// Free spins do not count down.
    bool endlessMode = false;
    bool shouldUseBaseWagerMultiplier = true;
    bool isValidatingWithServerDebugSymbols = true;
    int progressiveThreshold = 99999999;
    /// Seconds before an autospin that follows a spin without wins.
    float noOutcomeAutospinDelay = 0;

    // Symbols.
    List<Shared<SymbolInfo>> symbolTemplates;
    /// How many idle symbols are kept; -1 means all of them.
    int symbolCacheMax = -1;
    int symbolCacheMaxLowEndAndroid = -1;
    int bufferSymbolCount = -1;
    /// The wild look of the symbols that have none of their own.
    Shared<Texture> wildTexture;
    Ref<SceneObject> wildOverlaySceneObject;
    bool wildHidesSymbol = false;
    bool isWdSymbolUsingWildOverlay = true;
    bool isUsingMysterySymbolOverlay = false;
    bool isLayeringOverlappingSymbols = false;
    bool isHandlingOwnSymbolRenderQueues = false;
    bool isLayeringSymbolsByDepth = false;
    bool isLayeringSymbolsByReel = false;

    // One large symbol over reels that are filled with it.
    bool hasExpandingSymbols = false;
    bool persistingMajorSymbols = false;
    bool playSoundsOnExpandingSymbol = false;
    std::string PERSISTING_MAJOR_SOUND_KEY = "basegame_vertical_wild_reveal";
    float symbolOverlayStartupTime = 1.5f;
    float symbolOverlayShowTime = 2.5f;

    // Wins.
    Vec2 payBoxSize{1.8f, 1.8f};
    Vec2 reelBoxPadding;
    float paylineScaler = 1;
    bool skipPaylines = false;
    bool shouldSkipPayboxDisplay = false;
    bool showPaylineCascade = true;
    bool hasPayboxMutation = false;
    bool isPlayingPreWin = true;
    bool forceUseCarryOverPayout = false;
    bool isRollupFromZeroForCarryOverPayout = false;
    bool excludeBonusMultiplierInRollup = true;
    /// Whether the spin panel shows the number of ways or lines.
    bool showSideInfo = true;

    // Anticipation and sound.
    Vec3 anticipationPositionAdjustment;
    bool allowPositionAdjustmentToBeVectorZero = false;
    float bonusSymbolVoDelay = 0;
    bool shouldPlayAndStopMusicOnEachSpin = false;
};

} // namespace casino
