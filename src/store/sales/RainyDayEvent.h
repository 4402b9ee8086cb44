#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// A time-limited event during which buying the rainy-day fund pays a share more.
class RainyDayEvent {
public:
    static inline int percentageMore = 0;
    /// Shown only.
    static inline int afterPurchaseMultiplier = 0;
    static inline Shared<GameTimerRange> timerRange;

    /// Reads the event's live data.
    static void init();
    static bool isActive();
    /// What buying the fund pays during the event; nothing without the fund's package.
    static int64_t credits();
    static void resetStaticClassData();
};

} // namespace casino
