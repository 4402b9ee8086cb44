#pragma once

#include "app/SpecialWinSurfacing.h"
#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"
#include "slots/engine/StopInfo.h"

namespace casino {

class MutationManager;
class OutcomeDisplayController;
class SlotEngine;
class SlotGameData;
class SlotModule;
class SlotOutcome;
class SlotReel;
class SlotSymbol;
class SymbolAnimator;
class SymbolInfo;

/// Runs one slot machine.
class ReelGame : public RuxoCoroutineBehaviour {
public:
    // TODO(reel games): run the machine. Until then these members answer as an inactive feature would.
    static Ref<ReelGame> activeGame() { return nullptr; }

    int64_t betAmount() const { return 0; }
    int64_t multiplier() const { return 1; }
    bool hasAutoSpinsRemaining() const { return false; }
    bool isSpinBlocked() const { return false; }
    bool isFreeSpinGame() const { return false; }
    bool isGameUsingOptimizedFlattenedSymbols() const { return false; }
    virtual bool isGameWithSyncedReels() { return false; }
    void playBgMusic() {}

    virtual float getSymbolVerticalSpacingAt(int reelID, int layer = 0) { return symbolVerticalSpacing; }
    int getReelStopTimingIndex(int reelID, int row, int layer) const { return -1; }
    virtual Routine preReelsStopSpinning() { return {}; }
    Routine doSpecialWins(SpecialWinSurfacing surfaceTime) { return {}; }
    virtual void onSpecificReelStopping(const Shared<SlotReel>& stoppingReel) {}
    void onSpecificReelStop(const Shared<SlotReel>& stoppedReel) {}
    virtual std::string getFeatureAnticipationName() { return {}; }

    Shared<SymbolInfo> findSymbolInfo(const std::string& key, bool canSearchForMegaIfNotFound = false) { return {}; }
    virtual Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false)
    {
        return {};
    }
    void releaseSymbolInstance(const Ref<SymbolAnimator>& animator) {}
    void clearSymbolCache() {}
    virtual void SymbolAnimatingCallback(const Ref<SymbolAnimator>& animator) {}
    virtual bool needsToPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol) { return false; }
    virtual void playPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol) {}

    Shared<SlotGameData> slotGameData;
    Shared<SlotEngine> engine;
    Shared<SlotOutcome> outcome;
    Shared<MutationManager> mutationManager;
    Ref<OutcomeDisplayController> outcomeDisplayController;
    List<Ref<SlotModule>> cachedAttachedSlotModules;
    StopOrder stopOrder;
    List<Shared<SlotOutcome>> reevaluationSpins;
    int reevaluationSpinsRemaining = 0;

    List<Shared<SymbolInfo>> symbolTemplates;
    float symbolVerticalSpacing = 0.5f;
    Vec2 payBoxSize{1.8f, 1.8f};
    int bufferSymbolCount = -1;
    bool isPlopGame = false;
    bool isTumbleGame = false;
    bool isLayeringOverlappingSymbols = false;
    bool isHandlingOwnSymbolRenderQueues = false;
    bool isLayeringSymbolsByDepth = false;
    bool isLayeringSymbolsByReel = false;
    bool isWdSymbolUsingWildOverlay = true;
    bool isScatterForBonus = false;
    bool isValidatingWithServerDebugSymbols = true;
    bool hasMultipleLinkedReelSets = false;
    List<int> linkedReelStartingReelIndices;
    Vec3 anticipationPositionAdjustment;
    bool allowPositionAdjustmentToBeVectorZero = false;
    float bonusSymbolVoDelay = 0;
};

} // namespace casino
