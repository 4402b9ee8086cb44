#pragma once

#include "slots/engine/SlotEngine.h"
#include "slots/engine/layers/ReelLayer.h"

namespace casino {

/// Spins and stops the reels of several layers as one machine.
class LayeredSlotEngine : public SlotEngine {
public:
    using SlotEngine::SlotEngine;

    /// The list is copied: whoever later replaces one of the game's layers must call this again.
    void setReelLayers(const List<Shared<ReelLayer>>& layers);
    /// By layer number; none if there is no such layer.
    Shared<ReelLayer> getReelLayerAt(int layer) const;
    virtual void tempPostReelSetDataChangedHandler();

    Shared<ReelSetData> reelSetData() const override;
    std::string getPayLineSet(int layer = -1) const override;
    void handleOutcomeBeforeSetReelSet(const Shared<SlotOutcome>& nextOutcome) override;
    int getStopIndexForReel(const Shared<SlotReel>& reel) override;

    Reels getReelArray() override;
    Reels getReelArrayByLayer(int layer) override;
    Reels getAllSlotReels() override;
    List<Reels> independentReelArray() override;
    Shared<SlotReel> getSlotReelAt(int reelID, int row = -1, int layer = 0) override;
    Shared<SlotReel> findReelAt(const StopInfo& cell) override;
    Ref<SceneObject> getReelRootsAt(int reelID, int row = -1, int layer = -1) override;
    int getReelRootsLength(int layer = 0) override;
    int getRawReelID(int reelID, int row, int layer, bool isIndpendentSequentialIndex = false) override;
    void rawReelIDToStandardReelID(int rawReelID, int& reelID, int& row, int layer = 0) override;

    Symbols getVisibleSymbolsAt(int reelID, int layer = -1) override;

    List<Shared<ReelLayer>> reelLayers;
    int numberOfLayers = 0;

protected:
    void updateReels() override;
    void updateReelsWithOutcome(const Shared<SlotOutcome>& nextOutcome) override;

    /// The layer that the player sees in a column.
    virtual Shared<ReelLayer> frontLayerAt(int reelID, int row) const;

private:
    Shared<ReelLayer> layerOrBase(int layer) const;
    List<Shared<ReelLayer>> layersFromBack() const;

    bool haveLayersBeenLinked = false;
};

} // namespace casino
