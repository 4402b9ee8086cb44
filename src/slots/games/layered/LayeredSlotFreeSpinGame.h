#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

class ReelLayer;

/// The free-spin game of a machine whose reels lie in several layers.
class LayeredSlotFreeSpinGame : public FreeSpinGame {
public:
    static void describe(Description<LayeredSlotFreeSpinGame>& type);

    bool isLayeredGame() const override { return true; }
    void setEngine(const std::string& payTableKey) override;
    void setReelStopOrder() override;
    bool isGameWithSyncedReels() override { return true; }
    void setSwipeableReels() override;
    void handleSetReelSet(const std::string& reelSetKey) override;

    /// By layer number, not by place in the list.
    Shared<ReelLayer> getReelLayerAt(int index);
    int getReelLayersCount() const { return reelLayers.count(); }
    float getSymbolVerticalSpacingAt(int reelID, int layer = 0) override;
    /// Here the layer is a place in the list.
    Ref<SceneObject> getReelRootsAtWhileApplicationNotRunning(
        int reelID, int row, int layer, const OrderedMap<int, List<int>>& independentReelVisibleSymbolSizes) override;

    List<Shared<ReelLayer>> reelLayers;

private:
    /// The base game's, or the bonus's own when it was given as a present.
    OrderedMap<int, std::string> initialReelSets() const;
};

} // namespace casino
