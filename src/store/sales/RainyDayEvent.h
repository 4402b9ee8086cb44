#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// The rainy-day fund.
class RainyDayEvent {
public:
    // TODO(sales): run the fund. Until then these members answer as an inactive feature would.
    static void init() {}
    static bool isActive() { return false; }
    static inline Shared<GameTimerRange> timerRange;
};

} // namespace casino
