#pragma once

#include "platform/scene/Routine.h"
#include "slots/engine/StopInfo.h"
#include "slots/engine/reels/ReelGrid.h"
#include "slots/engine/reels/ReelLinks.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

class AnticipationEffects;
class ReelGame;
class ReelSetData;
class SlotGameData;
class SlotOutcome;

/// Spins the reels of one machine and stops them, in the game's order, on the stops of an outcome.
///
/// Its lookups count reels from 0, though a reel's own id counts from 1. A layer of -1 means what the player sees.
class SlotEngine : public Counted {
public:
    enum class EState { Stopped, BeginSpin, Spinning, EndSpin };

    using Reels = List<Shared<SlotReel>>;
    using Symbols = List<Shared<SlotSymbol>>;

    /// An engine with a pay table key is that of free spins.
    explicit SlotEngine(Ref<ReelGame> reelGame, const std::string& freeSpinsPaytableKey = {});

    // Setting up.
    virtual void setReelSetData(const Shared<ReelSetData>& data, const List<Ref<SceneObject>>& roots,
        const ReplacementMap& normalReplacementSymbolMap = {}, const ReplacementMap& megaReplacementSymbolMap = {});
    virtual Shared<ReelSetData> reelSetData() const { return m_reelSetData; }
    virtual std::string getPayLineSet(int layer = -1) const;
    /// For the symbols that come into view from now on.
    void setReplacementSymbols(const ReplacementMap& normal, const ReplacementMap& mega);
    void setFreespinsPaytableKey(const std::string& key);
    void switchToBaseGame();
    void forceUpdatedRenderQueueLayering();

    // Spinning.
    virtual void frameUpdate();
    bool isStopped() const { return state == EState::Stopped; }
    void spinReels();
    void spinReelsFromSwipe(SlotReel::ESpinDirection direction);
    void spinReelsAlternatingDirection();
    /// Starts a respin, which goes on until the game calls stopReels().
    virtual void spinReevaluatedReels(const Shared<SlotOutcome>& spinData);
    virtual void handleOutcomeBeforeSetReelSet(const Shared<SlotOutcome>& nextOutcome);
    /// The reels spin until they are given an outcome.
    virtual void setOutcome(const Shared<SlotOutcome>& nextOutcome);
    virtual void stopReels();
    /// Drops the waits between the reels' stops.
    void slamStop();
    GenericDelegate getReelsStoppedCallback() const { return reelsStoppedDelegate; }
    void setReelsStoppedCallback(GenericDelegate callback) { reelsStoppedDelegate = std::move(callback); }
    /// -1 when the outcome has none for the reel.
    virtual int getStopIndexForReel(const Shared<SlotReel>& reel);
    /// Where the reel's stop stands in an outcome's list of reel stops.
    int stopKeyOf(const SlotReel& reel) const;
    List<int> getReelStopsFromStopInfo(const List<StopInfo>& reelsToCheck);

    // Reels.
    bool isReelArraySetup();
    /// One reel for each place, from the left; on an independent set, every cell.
    virtual Reels getReelArray();
    virtual Reels getReelArrayByLayer(int layer);
    /// Those of every layer.
    virtual Reels getAllSlotReels();
    /// The cells of each column of an independent set, from the top.
    virtual List<Reels> independentReelArray();
    /// The row is that of an independent cell, counted from the top.
    virtual Shared<SlotReel> getSlotReelAt(int reelID, int row = -1, int layer = 0);
    /// As getSlotReelAt(), but a stop order may name cells and layers that the machine lacks.
    virtual Shared<SlotReel> findReelAt(const StopInfo& cell);
    virtual Ref<SceneObject> getReelRootsAt(int reelID, int row = -1, int layer = -1);
    virtual int getReelRootsLength(int layer = 0);
    /// A reel's place in its layer's array. The row counts from the top with the flag, and from the bottom without.
    virtual int getRawReelID(int reelID, int row, int layer, bool isIndpendentSequentialIndex = false);
    virtual void rawReelIDToStandardReelID(int rawReelID, int& reelID, int& row, int layer = 0);

    // Symbols.
    /// From the top.
    virtual Symbols getVisibleSymbolsAt(int reelID, int layer = -1);
    virtual int getVisibleSymbolsCountAt(const Reels& reelArray, int reelID, int layer = -1);
    Symbols getVisibleSymbolsBottomUpAt(int reelID);
    Symbols getAllVisibleSymbols();
    /// The cascade's own view of the reels; empty in any other game.
    List<Symbols> getVisibleSymbolClone() const;
    int getSymbolCount(const std::string& symbolName);
    bool isCellUnderWildOverlay(int reelID, int row) const;
    void stopAllAnimations();
    /// Warns of each cell that differs from the server's matrix of its layer, and tells whether all agree.
    bool validateVisibleSymbolsAgainstData(const List<SymbolMatrix>& debugSymbols);

    // Linked reels, which move and stop as one.
    void updateOutcomeLinkedReelList(const Shared<SlotOutcome>& linkingOutcome);
    void updateDataLinkedReelList();
    /// Links two reels until the end of the next spin.
    void linkReelsInLinkedReelsOverride(const Shared<SlotReel>& reelToLinkTo, const Shared<SlotReel>& reelBeingLinked);
    /// The reel and all that are linked to it.
    Reels getLinkedReels(const Shared<SlotReel>& reel) const;
    void resetLinkedReelPositions();
    void clearLinkedReelDataOnAllSwipeableReels();

    // Anticipation and bonus symbols.
    virtual void checkAnticipationEffect(const Shared<SlotReel>& stoppedReel);
    bool playModuleAnticipationEffectOverride(const Shared<SlotReel>& stoppedReel);
    /// The row and the position count from the bottom; -1 means the whole reel.
    void playAnticipationEffect(int reelToAnimate, int rowToAnimate = -1, int position = -1, int layer = 0);
    /// Takes a reel's raw index + 1.
    void hideAnticipationEffect(int reelToHideOn);
    Ref<SceneObject> getFeatureAnticipationObject() const;
    virtual void playAnticipationSound(int stoppedReel, bool bonusHit, bool scatterHit, bool twHIT, int layer = 0);
    virtual Routine playBonusAcquiredEffects(int layer = 0);
    void onBonusSymbolAnimationDone(Shared<SlotSymbol> symbol);
    int getAudioProgressiveBonusHits() const { return audioProgressiveBonusHits; }
    void setAudioProgressiveBonusHits(int hits) { audioProgressiveBonusHits = hits; }

    Ref<ReelGame> reelGame;
    Shared<SlotGameData> gameData;
    std::string freeSpinsPaytableKey;
    bool isFreeSpins = false;
    GenericDelegate reelsStoppedDelegate;
    /// A cascade game sets this to lend its view of the reels.
    Delegate<List<Symbols>()> visibleSymbolCloneSource;

    EState state = EState::Stopped;
    bool isReevaluationSpin = false;
    bool isSlamStopPressed = false;
    /// The symbol animations that are running.
    int animationCount = 0;
    /// Holds back the next spin.
    bool effectInProgress = false;
    /// For each step of the stop order: the milliseconds before it, and whether its reels have come to rest.
    List<int> reelTiming;
    List<bool> isStopOrderDone;

    int bonusHits = 0;
    int scatterHits = 0;
    int progressivesHit = 0;
    int progressiveThreshold = 99999999;
    /// The reels, and the rows of other reels, that wild overlays cover in this spin.
    List<int> wildReelIndexes;
    OrderedMap<int, List<int>> wildSymbolIndexes;

protected:
    virtual Shared<SlotReel> createReel() const;
    virtual void updateReels();
    virtual void updateReelsWithOutcome(const Shared<SlotOutcome>& nextOutcome);
    virtual void updateStateEndSpin();
    virtual void callReelsStoppedCallback();

    void preSpinReset();
    void beginSpin();
    void resetReelStoppedFlags();
    /// Reads the outcome's anticipation and stops, and touches no reel.
    void takeOutcome(const Shared<SlotOutcome>& nextOutcome);
    void markAnticipationReels(const Reels& reels) const;
    void installReplacementStrips(const Reels& reels) const;
    void playTriggeredAnticipation(const AnticipationTriggers& triggers, const Shared<SlotReel>& stoppedReel);
    void playLandingFanfares(bool bonusHit, bool scatterHit, bool twHIT) const;
    void reportMissingReel(int reelID, int reelCount) const;

    Shared<SlotOutcome> outcome;
    List<int> reelStops;
    std::optional<AnticipationTriggers> anticipationTriggers;
    LayeredAnticipationTriggers layeredAnticipationTriggers;
    /// The reels, counted from 0, that land a symbol which counts towards a bonus.
    List<int> anticipationSounds;
    ReelLinks linkedReelsOverride;
    /// Seconds since the reels began to stop.
    float endSpinTimer = 0;

private:
    enum class StopPhase { NotAsked, Preparing, Ready, Stopping, Finishing };

    void updateStateBeginSpin();
    Routine waitForModulesThenStop();
    void beginEndSpin();
    void planStopSteps();
    float delayBeforeStep(int step) const;
    void stopReel(const Shared<SlotReel>& reel);
    bool reportStoppedSteps();
    Routine finishSpin();
    void playBonusAcquiredSound() const;
    void playReelAnticipationSound() const;
    Ref<AnticipationEffects> anticipationEffects() const;

    Shared<ReelSetData> m_reelSetData;
    List<Ref<SceneObject>> reelRoots;
    ReelGrid grid;
    ReelLinks dataLinkedReels;
    ReelLinks outcomeLinkedReels;

    StopPhase stopPhase = StopPhase::NotAsked;
    /// The moving reels of each step of this stop.
    List<Reels> stopSteps;
    int nextStopStep = 0;
    float nextStopTime = 0;

    int audioProgressiveBonusHits = 0;
    int finishedBonusAnimations = 0;
};

} // namespace casino
