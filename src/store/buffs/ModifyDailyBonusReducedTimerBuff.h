#pragma once

#include "core/Prelude.h"
#include "store/buffs/Buff.h"

namespace casino {

/// Shortens the wait for the daily bonus: while its window is in force, the reduced-time event runs.
class ModifyDailyBonusReducedTimerBuff : public Buff {
public:
    /// Turns the live data's window into a global buff, or leaves the event to the live data itself.
    static void init();
    static void showCarousel();

    bool addGameTimerAndActivateNext(Shared<BuffDef> buffDef, int newStartTimestamp, int newEndTimestamp) override;

    /// A shorter wait is the better buff.
    bool isLowerValueBetter() const override { return true; }
};

} // namespace casino
