#pragma once

#include "slots/data/ReelData.h"

namespace casino {

/// The reels that a machine spins together, and the payline set by which they pay.
class ReelSetData {
public:
    ReelSetData(const Shared<JSON>& data, int defaultVisibleSymbols);

    std::string keyName;
    std::string payLineSet;
    List<Shared<ReelData>> reelDataList;
    /// Every cell is a reel of its own.
    bool isIndependentReels = false;
    /// An independent set in which some reels are more than one cell high.
    bool isHybrid = false;
    Shared<JSON> checkpointWagerData;
};

} // namespace casino
