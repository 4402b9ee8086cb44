#pragma once

#include "slots/engine/LayeredSlotEngine.h"

namespace casino {

/// The engine of a machine that shows several games side by side, one on each layer.
class MultiSlotEngine : public LayeredSlotEngine {
public:
    using LayeredSlotEngine::LayeredSlotEngine;

    Reels getReelArray() override;
    Symbols getVisibleSymbolsAt(int reelID, int layer = -1) override;
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    void checkAnticipationEffect(const Shared<SlotReel>& stoppedReel) override;
    void playAnticipationSound(int stoppedReel, bool bonusHit, bool scatterHit, bool twHIT, int layer = 0) override;

protected:
    void updateReelsWithOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    Shared<ReelLayer> frontLayerAt(int reelID, int row) const override;

private:
    bool markLayeredAnticipationReels();

    /// Layer to the reels, counted from 1, that land a symbol which counts towards a bonus.
    OrderedMap<int, List<int>> layeredAnticipationSounds;
};

} // namespace casino
