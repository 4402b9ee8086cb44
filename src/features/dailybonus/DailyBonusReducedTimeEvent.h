#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// A period in which the daily bonus comes round sooner. It only marks the period: the countdown is whatever the
/// server's replies set.
class DailyBonusReducedTimeEvent {
public:
    static bool isInExperiment();
    /// From the live data inside the experiment; outside it there is no period.
    static void init();
    static void init(const Shared<GameTimerRange>& newTimerRange);
    /// Judged on every read, so that the end takes effect by itself.
    static bool isActive();
    static void resetStaticClassData();

    static inline Shared<GameTimerRange> timerRange;
};

} // namespace casino
