#pragma once

#include "standin/slots/LinePays.h"

namespace standin {

/// What a machine settles on by playing its features, which follows from its record alone: its line pays, and the
/// share of each bonus's rate that its strips were laid to bring where its features bring in the rest.
struct MachinePrices {
    LinePays pays;
    /// For each of its reel modes in the order in which they were made, the stops' share of each trigger in its order.
    List<List<double>> stopShares;
};

} // namespace standin
