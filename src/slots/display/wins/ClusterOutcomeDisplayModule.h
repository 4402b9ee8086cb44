#pragma once

#include "platform/base/OrderedMap.h"
#include "slots/data/PayTable.h"
#include "slots/display/wins/OutcomeDisplayBaseModule.h"

namespace casino {

class ClusterScript;
class ReelGame;
class SlotOutcome;
class SlotSymbol;

/// Shows the wins whose symbols form a group on the reels, each in frames of its own colour.
class ClusterOutcomeDisplayModule : public OutcomeDisplayBaseModule {
public:
    struct Cluster {
        /// Reel index to one number for each row, from the bottom: the height of the winning symbol whose top is there,
        /// or 0.
        OrderedMap<int, List<int>> reelSymbols;
        Ref<ClusterScript> clusterScript;
    };
    using Clusters = OrderedMap<Shared<SlotOutcome>, Cluster>;

    static constexpr const char* CLUSTER_RESOURCE_PATH = "Prefabs/Slots/Payline/Cluster";
    static constexpr const char* PLOP_CLUSTER_RESOURCE_PATH = "Prefabs/Slots/Payline/PlopCluster";

    /// Builds an invisible outline for each cluster win of the list.
    void setupClusterOutcomes(const List<Shared<SlotOutcome>>& outcomeList);
    void playOutcome(const Shared<SlotOutcome>& outcome, bool isPlayingSound) override;
    void onAnimDone(Shared<SlotSymbol> sender) override;
    Routine displayFinish() override;
    void clearOutcome() override;
    void hideLines() override { setLinesVisible(false); }
    void showLines() override { setLinesVisible(true); }
    Symbols getSetOfWinningSymbols(const Shared<SlotOutcome>& outcome) override;
    const Clusters& getDisplayDictionary() const { return _clusterDisplayDictionary; }
    std::string getLogText() const;

private:
    void resetClusters();
    Cluster buildCluster(const Shared<SlotOutcome>& outcome, const PayTable::LineWin& lineWin, int clusterIndex) const;
    /// From the side on which the win begins.
    List<int> columnsOf(const Shared<SlotOutcome>& outcome, const PayTable::LineWin& lineWin) const;
    Symbols symbolsOf(int column) const;
    /// One reel's entry of Cluster::reelSymbols.
    static List<int> findMatches(const Symbols& symbols, const std::string& payingSymbol, int column);
    void playSymbolSounds(const std::string& symbol);
    void animateCluster(const Cluster& cluster);
    /// The parts of a large symbol share a position id.
    void animateOnce(const Shared<SlotSymbol>& symbol, List<Vec3>& animated);
    /// A plop game fades its clusters in and out itself.
    bool isShownByTheGame() const;
    void setLinesVisible(bool isVisible);

    Ref<ReelGame> activeGame;
    Clusters _clusterDisplayDictionary;
};

} // namespace casino
