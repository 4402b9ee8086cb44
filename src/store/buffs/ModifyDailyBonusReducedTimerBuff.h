#pragma once

#include "core/Prelude.h"
#include "store/buffs/Buff.h"

namespace casino {

/// Shortens the wait for the daily bonus.
class ModifyDailyBonusReducedTimerBuff : public Buff {
public:
    // TODO(buffs): apply it. Until then these members answer as an inactive feature would.
    static void init() {}

    /// A shorter wait is the better buff.
    bool isLowerValueBetter() const override { return true; }
};

} // namespace casino
