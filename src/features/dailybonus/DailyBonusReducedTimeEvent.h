#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// A period in which the daily bonus comes round sooner.
class DailyBonusReducedTimeEvent {
public:
    // TODO(reduced daily-bonus time): not built yet; these members answer as an inactive feature would.
    static bool isActive() { return false; }
    static void init(const Shared<GameTimerRange>& range) {}
    static inline Shared<GameTimerRange> timerRange;
};

} // namespace casino
