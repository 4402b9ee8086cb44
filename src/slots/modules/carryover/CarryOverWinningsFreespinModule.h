#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Shows the amount that the free spins were started from in their winnings display, and rolls their wins on from it.
class CarryOverWinningsFreespinModule : public SlotModule {
public:
    static void describe(Description<CarryOverWinningsFreespinModule>& type) {}

    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
};

} // namespace casino
