#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class ReelLayer;

/// The base game of a machine whose reels lie in several layers, such as a narrow set of reels in front of a wide one.
class LayeredSlotBaseGame : public SlotBaseGame {
public:
    static void describe(Description<LayeredSlotBaseGame>& type);

    bool isLayeredGame() const override { return true; }
    void setEngine() override;
    void setReelStopOrder() override;
    bool isGameWithSyncedReels() override { return true; }
    void handleSetReelSet(const std::string& reelSetKey) override;

    /// By layer number, not by place in the list.
    virtual Shared<ReelLayer> getReelLayerAt(int index);
    int getReelLayersCount() const { return reelLayers.count(); }
    float getSymbolVerticalSpacingAt(int reelID, int layer = 0) override;
    /// Here the layer is a place in the list.
    Ref<SceneObject> getReelRootsAtWhileApplicationNotRunning(
        int reelID, int row, int layer, const OrderedMap<int, List<int>>& independentReelVisibleSymbolSizes) override;

    List<Shared<ReelLayer>> reelLayers;
};

} // namespace casino
