#pragma once

#include "core/Prelude.h"

namespace casino {

/// One cell of a machine's stop order. The reel is counted from 0, and the row of an independent cell from the top.
struct StopInfo {
    int reelID = 0;
    int row = 0;
    int layer = 0;
};

/// Steps of cells that stop together.
using StopOrder = List<List<StopInfo>>;

} // namespace casino
