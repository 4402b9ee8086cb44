#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

class SlotReel;

/// The block of cells that one mega reel covers, from its top left cell, counted from 0.
struct MegaReelsInfo {
    explicit MegaReelsInfo(const Shared<JSON>& data);

    // These count from 1.
    bool includesReel(int reelID, int row) const { return includesReelID(reelID) && includesReelPos(row); }
    bool includesReelID(int reelID) const { return reelID > reelNum && reelID <= reelNum + width; }
    bool includesReelPos(int row) const { return row > reelPos && row <= reelPos + height; }
    bool includesReel(const Shared<SlotReel>& reel) const;

    int height;
    int width;
    int reelNum;
    int reelPos;
    std::string strip;
    int layer;
};

} // namespace casino
