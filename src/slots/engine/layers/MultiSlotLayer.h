#pragma once

#include "slots/engine/layers/ReelLayer.h"

namespace casino {

/// One game of a machine that shows several.
class MultiSlotLayer : public ReelLayer {
public:
    explicit MultiSlotLayer(const Shared<ReelLayer>& other);

    void setReelStops(const Shared<SlotOutcome>& outcome) override;
};

} // namespace casino
