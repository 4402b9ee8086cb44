#pragma once

#include "core/Prelude.h"

namespace casino {

/// The daily race.
class DailyRace {
public:
    // TODO(races): not built yet; these members answer as an inactive feature would.
    static void getUpdatedRaceInfo() {}
    static void registerEventDelegates() {}
    static inline int currentRaceId = 0;
    static inline int playerRank = 0;
    static inline int lastTooltipRaceId = 0;
    static inline int lastTooltipPlayerRank = 0;
};

} // namespace casino
