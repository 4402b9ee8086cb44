#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Lets every bonus symbol on the reels play its win once more, and pauses, before the free spins are entered.
class ZazurovavStartFreespinsModule : public SlotModule {
public:
    static void describe(Description<ZazurovavStartFreespinsModule>& type);

    bool needsToExecuteOnPlayBonusSymbolsAnimation() override { return true; }
    Routine executeOnPlayBonusSymbolsAnimation() override;

    float waitTimeToEnterFreespins = 1;
};

} // namespace casino
