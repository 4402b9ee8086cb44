#pragma once

#include "core/Prelude.h"

namespace casino {

/// Shortens the wait for the daily bonus.
class ModifyDailyBonusReducedTimerBuff {
public:
    // TODO(buffs): apply it. Until then these members answer as an inactive feature would.
    static void init() {}
};

} // namespace casino
