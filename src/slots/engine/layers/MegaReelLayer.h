#pragma once

#include "platform/math/Vector.h"
#include "slots/engine/layers/MegaReelsInfo.h"
#include "slots/engine/layers/ReelLayer.h"

namespace casino {

/// A layer of giant one-symbol reels, each of which covers a block of independent cells for one spin.
class MegaReelLayer : public ReelLayer {
public:
    explicit MegaReelLayer(const Shared<ReelLayer>& other);

    Shared<SlotReel> getSlotReelAt(int reelID, int row = -1) override;
    bool hasSlotReelAt(int reelID, int row = -1) override;
    int getVisibleSymbolsCountAt(int reelID) override;
    List<Shared<SlotSymbol>> getVisibleSymbolsAt(int reelID) override;
    int getStopIndexForReel(const Shared<SlotReel>& reel) override;
    void setReelInfo(const Shared<SlotOutcome>& outcome) override;
    void update() override;

    /// Shows or hides the mega reels, and with them hides or shows again the cells that their blocks cover.
    void toggleReels(bool on);
    int getStopIndexFromInfo(const MegaReelsInfo& info) const;
    /// Centres the layer on the block that it covers, plus the offset.
    void moveLayer(Vec3 offset);
    void moveLayer(float offsetX, float offsetY, float offsetZ) { moveLayer(Vec3{offsetX, offsetY, offsetZ}); }

    /// That of the tallest mega reel.
    int height = 1;
    List<MegaReelsInfo> megaReelsInfo;
    /// Kept from spin to spin, so there may be more than the outcome uses.
    Reels megaReels;

private:
    void addMegaReel();
    void spinMegaReel(const Shared<SlotReel>& reel, const MegaReelsInfo& info);

    /// The roots of the cells under the blocks that show, each with the layer that it is drawn on.
    List<std::pair<Ref<SceneObject>, int>> coveredCells;
};

} // namespace casino
