#pragma once

#include "core/Prelude.h"

namespace casino {

/// The daily race.
class DailyRace {
public:
    // TODO(races): not built yet; these members answer as an inactive feature would.
    static void getUpdatedRaceInfo() {}
    static void registerEventDelegates() {}
};

} // namespace casino
