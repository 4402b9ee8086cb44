/*
 * Reads a block of cells from JSON and tests whether a reel lies inside it.
 */
#include "slots/engine/layers/MegaReelsInfo.h"

#include "core/json/JSON.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

MegaReelsInfo::MegaReelsInfo(const Shared<JSON>& data)
    : height(data->getInt("height", -1))
    , width(data->getInt("width", -1))
    , reelNum(data->getInt("reel_num", -1))
    , reelPos(data->getInt("reel_pos", -1))
    , strip(data->getString("strip", ""))
    , layer(data->getInt("z_index", 0))
{
}

bool MegaReelsInfo::includesReel(const Shared<SlotReel>& reel) const
{
    // A reel's id already counts from 1 but its position counts from 0, so only the position is
    // raised.
    return includesReel(reel->reelID, reel->position() + 1);
}

} // namespace casino
