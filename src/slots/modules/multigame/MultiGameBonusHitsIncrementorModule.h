#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Sets the engine's count of bonus hits, which picks the bonus-hit sound, from the reel of each game that landed one:
/// reel 1 gives 1, reel 3 gives 2, and any other reel counts on from 3 through the spin.
class MultiGameBonusHitsIncrementorModule : public SlotModule {
public:
    static void describe(Description<MultiGameBonusHitsIncrementorModule>& type) {}

    bool needsToExecuteOnPreSpinNoCoroutine() override { return true; }
    void executeOnPreSpinNoCoroutine() override { totalBonusGames = 0; }
    bool needsToExecuteOnBonusHitsIncrement() override { return true; }
    void executeOnBonusHitsIncrement(int reelID) override;

protected:
    /// Hits on reels other than 1 and 3 in this spin.
    int totalBonusGames = 0;
};

} // namespace casino
