#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"
#include "slots/display/outlines/PaylineScript.h"

namespace casino {

class ReelGame;

/// The win line of a small machine on a layer above the main reels.
class TopSlotPaylineScript : public PaylineScript {
public:
    /// The positions give, for each reel of that layer, the heights of its boxes in cells.
    void init(const OrderedMap<int, List<int>>& positions, Color color, const Ref<ReelGame>& gameInstance,
        int clusterIndex, Vec2 payBoxSize, int topLayer);
    Vec3 getReelCenterPosition(const Reels&, int reelIndex) const override;

private:
    int layerIndex = 0;
};

} // namespace casino
