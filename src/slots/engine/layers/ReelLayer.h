#pragma once

#include "slots/data/SlotTypes.h"
#include "slots/engine/reels/ReelGrid.h"

namespace casino {

class ReelGame;
class SlotOutcome;

/// One set of reels of a layered machine, with its own reel set, roots and stops. Its lookups count reels from 0.
class ReelLayer : public Counted {
public:
    static constexpr int BASE_LAYER = 0;

    using Reels = List<Shared<SlotReel>>;

    static void describe(Description<ReelLayer>& type);

    const Shared<ReelSetData>& reelSetData() const { return m_reelSetData; }
    /// The reels are rebuilt when they are next asked for.
    void setReelSetData(Shared<ReelSetData> data);

    const Reels& getReelArray();
    Reels getAllReels();
    const List<Reels>& independentReelArray();
    void populateIndependentReelArray();
    /// Shifts the ids of the reels, so that a narrow layer carries those of the columns that it covers.
    void setStartingIndex(int index);

    virtual Shared<SlotReel> getSlotReelAt(int reelID, int row = -1);
    virtual bool hasSlotReelAt(int reelID, int row = -1);
    virtual int getVisibleSymbolsCountAt(int reelID);
    /// From the top. A layer that covers only part of the column has empty handles in the other rows.
    virtual List<Shared<SlotSymbol>> getVisibleSymbolsAt(int reelID);

    float getSymbolVerticalSpacingAt(int reelID) const { return symbolVerticalSpacing; }
    int getReelRootsLength();
    Ref<SceneObject> getReelRootAt(int reelID, int row = -1);
    int getRawReelID(int reelID, int row, bool isIndpendentSequentialIndex = false);
    void rawReelIDToStandardReelID(int rawReelID, int& reelID, int& row);

    virtual void setReelInfo(const Shared<SlotOutcome>& outcome);
    virtual void setReelStops(const Shared<SlotOutcome>& outcome);
    int getReelStopAt(int reelID);
    virtual int getStopIndexForReel(const Shared<SlotReel>& reel);
    virtual bool stopReelSpinAt(int reelID);

    virtual void setReplacementSymbols(const Shared<SlotOutcome>& outcome);
    void setReplacementSymbols(const ReplacementMap& normal, const ReplacementMap& mega);
    void setReplacementSymbolMap(const ReplacementMap& normal, const ReplacementMap& mega);

    virtual void update();

    Ref<SceneObject> parent;
    List<Ref<SceneObject>> reelRoots;
    int layer = BASE_LAYER;
    /// 0 stands for the game's.
    float symbolVerticalSpacing = 0;
    bool hasReplacementSymbolDataReady = false;
    Ref<ReelGame> reelGame;

protected:
    /// Takes over what describes another layer, but none of its reels.
    void copySettingsOf(const ReelLayer& other);
    void setStops(const List<int>& stops);

    OrderedMap<int, int> reelToStopDict;

private:
    ReelGrid& grid();
    int stopAtKey(int key) const;

    Shared<ReelSetData> m_reelSetData;
    ReelGrid m_grid;
    bool refreshReelSets = true;
    /// Added to the ids of the reels each time they are made from a reel set, which a multi-game machine's layers are
    /// at every spin, so that they go on carrying the ids of the columns they cover.
    int m_startingIndex = 0;
};

} // namespace casino
