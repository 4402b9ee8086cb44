#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// The perk that comes with a purchase.
class BuyPagePerk {
public:
    // TODO(buy page): not built yet; these members answer as an inactive feature would.
    static void init() {}
    static bool isActiveAndBest() { return false; }
    static bool isActive() { return false; }
    static bool isInUse() { return false; }
    static inline Shared<GameTimerRange> timerRange;
};

} // namespace casino
