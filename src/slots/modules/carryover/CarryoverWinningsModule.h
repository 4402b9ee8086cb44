#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Holds, on the base game, an amount that the next bonus starts its running total from.
class CarryoverWinningsModule : public SlotModule {
public:
    static void describe(Description<CarryoverWinningsModule>& type);

    bool needsToGetCarryoverWinnings() override { return true; }
    int64_t executeGetCarryoverWinnings() override { return carryoverWinnings; }

protected:
    int64_t carryoverWinnings = 0;
};

} // namespace casino
