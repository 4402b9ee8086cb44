#pragma once

#include "slots/data/ReelStrip.h"

namespace casino {

/// One reel of a reel set: its strip, its height and, for a cell that spins alone, its place.
class ReelData {
public:
    ReelData(const std::string& reelStripKeyName, int visibleSymbols);

    std::string reelStripKeyName;
    Shared<ReelStrip> reelStrip;
    int visibleSymbols = 0;
    /// The row of an independent cell, counted from the top.
    int position = 0;
    /// The column, counted from 1.
    int reelID = -1;
};

} // namespace casino
