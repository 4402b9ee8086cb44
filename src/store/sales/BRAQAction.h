#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;
class JSON;

/// The table of deals.
class BRAQAction {
public:
    // TODO(sales): not built yet; these members answer as an inactive feature would.
    static void populateAll(const Shared<JSON>& data) {}
    static bool isSaleActive() { return false; }
    static Shared<BRAQAction> findPopcornSale() { return nullptr; }
    static Shared<BRAQAction> findTargetedSale() { return nullptr; }
    Shared<GameTimerRange> timerRange;
    static Shared<BRAQAction> findBuyCreditsDialog() { return nullptr; }
    static int findBuyCreditsMultiplier() { return 1; }
    static int findBuyCreditsSalePercentage() { return 0; }
    Shared<GameTimerRange> freeCharmTimer;
    bool isFreeCharmsActive() const { return false; }
};

} // namespace casino
