#pragma once

#include "core/Prelude.h"
#include "store/buffs/Buff.h"

namespace casino {

class JSON;

/// Runs the player's timed experience multiplier while its window is in force, so that the login's own multiplier
/// and the perks bought on the buy page take turns by strength.
class ModifyXpMultiplierBuff : public Buff {
public:
    /// Turns the login's timed multiplier into a global buff, or hands it to the player as it stands when a better
    /// one runs already.
    static void xpMultiplierOnEvent(Shared<JSON> xpMultiplierData);
    static void startXpMultiplierEvent(int multiplier, int remainingSecs, bool showDialogAndCarousel);
    static void stopXpMultiplierEvent();

    bool addGameTimerAndActivateNext(Shared<BuffDef> buffDef, int newStartTimestamp, int newEndTimestamp) override;
    bool deactivate(Shared<GameTimerRange> gameTimerRange) override;
};

} // namespace casino
