#pragma once

#include "platform/math/Vector.h"
#include "slots/data/ReelData.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

class SlotEngine;

/// A window of symbols onto a strip. Its subclasses make it move.
///
/// `symbolList` holds the buffer above the window, the visible cells from the top and the buffer below. The symbol
/// objects stay in their slots while names and animators move through them.
class SlotReel : public Counted {
public:
    enum class ESpinState { Stopped, BeginRollback, Spinning, SpinEnding, EndRollback, Tumbling };
    enum class ESpinDirection { Down, Up };

    explicit SlotReel(Ref<ReelGame> reelGame, Ref<SceneObject> reelRoot = nullptr);

    virtual void setBufferSymbolAmount();
    virtual void frameUpdate() {}
    virtual void onAnticipationAnimationDone(Shared<SlotSymbol> symbol);

    // Identity.
    Ref<SceneObject> getReelSceneObject() const;
    void setReelRoot(Ref<SceneObject> root) { reelRoot = std::move(root); }
    /// The row of an independent cell, from the top; else 0.
    int position() const { return reelData ? reelData->position : 0; }
    int getRawReelID(bool isIndpendentSequentialIndex = false) const;
    /// The id of the reel that this one's strip turns with, or -1.
    int reelSyncedTo() const;

    // The strip.
    void setReelDataWithoutRefresh(const Shared<ReelData>& data, int newReelID, int reelLayer);
    void refreshReelWithReelData(bool hasReplacementSymbolDataReady = true);
    /// Whether the last reel data brought another strip or height than the symbols were set up for.
    bool needsRefresh() const;
    /// Spins on another strip from now until the spin after its next stop.
    void setReplacementStrip(const Shared<ReelStrip>& strip);
    const List<std::string>& reelSymbols() const;
    std::string getReelSymbolAtIndex(int stripIndex) const;
    std::string getReelSymbolAtWrappedIndex(int stripIndex) const;
    /// Each call walks one symbol further up the strip from a window of that height.
    std::string getNextSymbolName(int reelHeight);
    /// The symbol that many rows above the bottom one.
    std::string getSpecificSymbolName(int row) const;
    /// From the bottom row up.
    List<std::string> getReelStopSymbolNamesAt(int stopIndex) const;
    List<std::string> getFinalReelStopsSymbolNames();

    // What is shown in place of the strip's symbols.
    void setReplacementSymbolMap(const ReplacementMap& normal, const ReplacementMap& mega);
    const ReplacementMap& normalReplacements() const { return normalReplacementSymbolMap; }
    const ReplacementMap& megaReplacements() const { return megaReplacementSymbolMap; }
    /// Also replaces the symbols that are showing.
    void setReplacementSymbols(const ReplacementMap& normal, const ReplacementMap& mega);
    std::string getReplacedSymbolName(const std::string& symbolName) const;
    void setWildMutations(const std::string& symbolName, const List<int>& stripPositions);
    void clearSymbolOverrides();

    // The symbols.
    List<Shared<SlotSymbol>> visibleSymbolsBottomUp() const;
    void refreshVisibleSymbols();
    /// Shows the strip with the index in the bottom row.
    void setSymbolsToReelStripIndex(const Shared<ReelStrip>& strip, int stripIndex);
    void updateSymbolList(const Shared<ReelStrip>& strip, bool refresh = true);
    void setSymbolsRandomly(const List<std::string>& names);
    void setSpecficSymbol(int index, const Shared<SlotSymbol>& symbol);
    void splitLargeSymbols();
    /// A one-cell stand-in for part of a large symbol: its plain form if the game has one, else any of the strip.
    std::string getSingleCellName(const std::string& partName) const;
    /// Gives every animator back to the game.
    void cleanUpSymbols();
    void reportUnknownSymbol(const std::string& name);

    // Layout.
    float verticalSpacing() const;
    Vec3 getSymbolPositionForSymbolAtIndex(int index, float offset = 0, bool isUsingVisibleSymbolIndex = false) const;
    /// Draws the symbols that many cells further in the spin direction.
    void slideSymbols(float verticalOffset, bool forceRefresh = false);
    /// Tells the modules that follow symbols where each visible one now stands on the reel.
    void reportSymbolPositions(float cellsBelowPlace) const;
    void adjustRenderQueueGoingDownReel();
    static void adjustDepthOfSymbolAnimatorAtSymbolIndex(const Ref<SymbolAnimator>& animator,
        const Shared<SymbolInfo>& info, int symbolIndex, int reelID, bool adjustByDepth, bool adjustByReel);

    // Motion.
    bool isStopped() const { return spinState == ESpinState::Stopped; }
    bool isSpinning() const { return spinState == ESpinState::Spinning; }
    bool isStopping() const { return spinState == ESpinState::SpinEnding || spinState == ESpinState::EndRollback; }
    void startReelSpin();
    void startReelSpinFromSwipe(ESpinDirection direction);
    /// Only a spinning reel takes a stop. With -1 it stops silently on the next symbol.
    void stopReelSpin(int stopIndex);
    void advanceSymbols(std::optional<ESpinDirection> directionOverride = {});
    /// Holds a resting reel that many cells below its place, as a finger does.
    void dragTo(float offset);

    // Anticipation.
    bool isAnticipationReel() const { return m_isAnticipationReel; }
    void setAnticipationReel(bool isAnticipation) { m_isAnticipationReel = isAnticipation; }
    void incrementStartedAnticipationAnims() { ++startedAnticipationAnims; }
    bool anticipationAnimsFinished() const { return finishedAnticipationAnims >= startedAnticipationAnims; }
    /// On an anticipation reel, plays the win of each idle bonus symbol. Returns how many will call back.
    int animateBonusSymbols(const SlotSymbol::AnimateDoneDelegate& onAnimationDone);

    Ref<ReelGame> reelGame;
    /// Counted from 1.
    int reelID = -1;
    int layer = 0;
    Shared<ReelData> reelData;
    bool isIndependentCell = false;
    bool isMegaReel = false;
    bool isLayeringOverlappingSymbols = false;
    /// The height of a cell under the player's finger; 0 stands for the reel's spacing.
    float symbolHeight = 0;

    List<Shared<SlotSymbol>> symbolList;
    /// From the top.
    List<Shared<SlotSymbol>> visibleSymbols;
    int _bufferSymbols = 0;
    int numberOfBottomBufferSymbols = 0;
    int newSymbolsGrabbed = 0;

    ESpinState spinState = ESpinState::Stopped;
    ESpinDirection spinDirection = ESpinDirection::Down;
    /// The strip index of the bottom visible symbol, now and at the end of the spin.
    int reelPosition = 0;
    int reelStopIndex = 0;

    bool shouldPlayReelStopSound = true;
    bool shouldPlayAnticipateEffect = true;
    std::string reelStopSoundOverride;
    std::string reelStopVOSound;

protected:
    Shared<SlotEngine> engine() const;
    Shared<ReelStrip> stripInUse() const;
    int visibleCount() const { return reelData ? reelData->visibleSymbols : 0; }
    int wrapIndex(int stripIndex) const;
    void setUpSlot(int slot, const std::string& name);
    void showStripAtPosition();
    bool hasReachedStop() const;
    /// Turns whole cells of the offset into steps along the strip. Tells whether it took any.
    bool advanceTowardsStop();
    void resetAnticipationAnims();
    void playSymbolAnticipation(const Shared<SlotSymbol>& symbol);
    bool showsSymbolContaining(std::string_view text) const;
    bool showsTriggerSymbol() const;

    /// In cells, along the spin direction.
    float reelOffset = 0;
    float rollbackStartTime = 0;
    /// Grows by one with each spin.
    int spinNumber = 0;
    Shared<ReelStrip> replacementStrip;
    int startedAnticipationAnims = 0;
    int finishedAnticipationAnims = 0;

private:
    /// Spinning down lowers the strip index.
    static int stepAlongStrip(ESpinDirection direction) { return direction == ESpinDirection::Down ? -1 : 1; }

    void prepareSpin();
    void resizeSymbolList();
    void showStrip(const Shared<ReelStrip>& strip);
    void layOut();
    std::string nameAt(const Shared<ReelStrip>& strip, int stripIndex) const;
    int stripIndexOfSlot(int slot) const;
    int longestSymbolList() const;
    int stepsToMatchingWindow(int stopIndex, int leastSteps) const;
    void cleanClobberedSymbols(bool isStripCut = false);
    bool isPartOfWholeSymbol(int slot, bool isStripCut) const;

    Ref<SceneObject> reelRoot;
    Shared<ReelStrip> shownStrip;
    ReplacementMap normalReplacementSymbolMap;
    ReplacementMap megaReplacementSymbolMap;
    bool isReplacementDataReady = true;
    /// Strip index to symbol name.
    OrderedMap<int, std::string> symbolOverrides;
    List<std::string> reportedUnknownSymbols;

    /// A short strip passes its stop more than once before the window has been renewed.
    int stepsBeforeStop = 0;
    bool hasStop = false;
    bool isReplacementStripSpent = false;
    bool m_isAnticipationReel = false;
};

} // namespace casino
