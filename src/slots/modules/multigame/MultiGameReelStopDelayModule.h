#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Holds back the first reel of each game after the first a little longer than the engine's timing would.
class MultiGameReelStopDelayModule : public SlotModule {
public:
    static void describe(Description<MultiGameReelStopDelayModule>& type) {}

    float getDelaySpecificReelStop(const Shared<SlotReel>& stopReel) override;

    static constexpr float INITIAL_REEL_DELAY = 0.5f;
};

} // namespace casino
