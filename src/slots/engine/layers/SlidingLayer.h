#pragma once

#include "slots/engine/layers/ReelLayer.h"

namespace casino {

/// A layer of a machine whose front reels move, spin by spin, to the columns that the server names.
class SlidingLayer : public ReelLayer {
public:
    explicit SlidingLayer(const Shared<ReelLayer>& other);

    void setReelInfo(const Shared<SlotOutcome>& outcome) override;
    void setReelStops(const Shared<SlotOutcome>& outcome) override;

private:
    void setReelPosAndStrips(const Shared<SlotOutcome>& outcome);
    void followColumn(int index, int reelID);
};

} // namespace casino
