#pragma once

#include "slots/modules/sound/NextReelFanfareModule.h"

namespace casino {

/// Sounds a fanfare when a reel lands with the doubling wild named as its anticipation.
class RNX01SlotModule : public NextReelFanfareModule {
public:
    static void describe(Description<RNX01SlotModule>& type) {}
};

} // namespace casino
