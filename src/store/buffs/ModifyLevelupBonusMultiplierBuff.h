#pragma once

#include "core/Prelude.h"
#include "store/buffs/Buff.h"

namespace casino {

/// Runs the level-up bonus while it is in force: its applies-to text is the pattern of levels and its value the
/// multiplier shown to the player.
class ModifyLevelupBonusMultiplierBuff : public Buff {
public:
    /// Turns the live data's window into a buff of its own, or leaves the event to the live data itself.
    static void init();
    static void showCarousel();

    bool addGameTimerAndActivateNext(Shared<BuffDef> buffDef, int newStartTimestamp, int newEndTimestamp) override;
    bool deactivate(Shared<GameTimerRange> gameTimerRange) override;

    /// Sets the level-up bonus to the definition's pattern, multiplier and window.
    static void startLevelUpBonusEvent(const Shared<BuffDef>& buffDef, int startTimestamp, int endTimestamp);
};

} // namespace casino
