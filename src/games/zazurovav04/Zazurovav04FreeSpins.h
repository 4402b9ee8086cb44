#pragma once

#include "slots/engine/StopInfo.h"
#include "slots/games/layered/IndependentReelFreeSpinGame.h"

namespace casino {

/// Free spins in which every cell spins alone, beside two first columns of one cell each: those two stop first, then
/// the cells of the other columns one at a time, column by column and down each column.
class Zazurovav04FreeSpins : public IndependentReelFreeSpinGame {
public:
    void setReelStopOrder() override;
    /// One stop a step, in the order that they come to rest.
    static StopOrder stopOrderTable();
};

} // namespace casino
