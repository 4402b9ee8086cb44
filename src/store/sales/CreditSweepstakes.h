#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// The credit sweepstakes.
class CreditSweepstakes {
public:
    // TODO(sales): run the sweepstakes. Until then these members answer as an inactive feature would.
    static void init() {}
    static void update() {}
    static bool isActive() { return false; }
    static inline Shared<GameTimerRange> timeRange;
    static std::string getSweepstakesLink() { return {}; }
};

} // namespace casino
