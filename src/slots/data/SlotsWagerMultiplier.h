#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// A bet multiplier and the level at which it unlocks.
struct SlotsWagerMultiplier {
    static void populateAll(const List<Shared<JSON>>& data);
    static void resetStaticClassData();

    /// From the lowest multiplier up.
    static const List<SlotsWagerMultiplier>& all();

    int64_t multiplier = 0;
    int requiredLevel = 0;
};

} // namespace casino
