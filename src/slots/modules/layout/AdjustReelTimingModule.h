#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Lengthens (or, negative, shortens) the pause before each reel of a stop comes to rest.
class AdjustReelTimingModule : public SlotModule {
public:
    static void describe(Description<AdjustReelTimingModule>& type);

    float getDelaySpecificReelStop(const Shared<SlotReel>& stopReel) override { return adjustmentAmount; }

    float adjustmentAmount = 0;
};

} // namespace casino
