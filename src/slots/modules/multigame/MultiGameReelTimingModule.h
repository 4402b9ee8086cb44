#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Gives the first reel of each game after the first a wait of its own before it stops, whatever the outcome's timing.
class MultiGameReelTimingModule : public SlotModule {
public:
    static void describe(Description<MultiGameReelTimingModule>& type);

    bool shouldReplaceDelaySpecificReelStop(const Shared<SlotReel>& stopReel) override;
    float getReplaceDelaySpecificReelStop(const Shared<SlotReel>& stopReel) override { return INITIAL_REEL_DELAY; }

protected:
    float INITIAL_REEL_DELAY = 0;
};

} // namespace casino
