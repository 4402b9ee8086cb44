#pragma once

#include "slots/engine/StopInfo.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The free spins of the two desert games, played as one game of ten reels that stop one at a time from the left.
class Dodura01FreeSpins : public FreeSpinGame {
public:
    void setReelStopOrder() override;
    /// One stop a step, in the order that they come to rest.
    static StopOrder stopOrderTable();
};

} // namespace casino
