#pragma once

#include "platform/base/OrderedMap.h"
#include "slots/engine/StopInfo.h"

#include <optional>

namespace casino {

/// What the base game and the free spins of a machine of independent cells share.
class IndependentReels {
public:
    /// Five by five cells, column by column from the left and each column by row; a cell's group holds it on each
    /// layer.
    static StopOrder cellStopOrder(const List<int>& layers);
    /// Some slow devices fill the pool as symbols are needed rather than before the game.
    static bool mayCacheSymbols();
    /// The place of a cell among the reel roots, from the sizes of the cells before it; none without sizes for it.
    static std::optional<int> rootIndexOf(int reelID, int row, const OrderedMap<int, List<int>>& sizes);
};

} // namespace casino
