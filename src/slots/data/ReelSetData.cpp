/*
 * Builds a reel set from JSON, creating its reels in data order. Each reel looks up its strip as
 * it is made, so the strips must be loaded first.
 */
#include "slots/data/ReelSetData.h"

#include "core/json/JSON.h"

namespace casino {

ReelSetData::ReelSetData(const Shared<JSON>& data, int defaultVisibleSymbols)
    : keyName(data->getString("key_name", ""))
    , payLineSet(data->getString("pay_line_set", ""))
    , isIndependentReels(data->getBool("is_independent_reels", false))
    , isHybrid(data->getBool("is_hybrid", false))
    , checkpointWagerData(data->getJSON("checkpoint_wager"))
{
    for (const auto& reel : data->getJsonArray("reels")) {
        const int visibleSymbols = reel->getInt("visible_symbols", defaultVisibleSymbols);
        auto reelData = makeShared<ReelData>(reel->getString("reel_strip", ""), visibleSymbols);
        // Counted before the push, so the first reel without a "reel_id" gets 1 and the third gets
        // 3.
        reelData->reelID = reel->getInt("reel_id", reelDataList.count() + 1);
        reelData->position = reel->getInt("position", 0);
        reelDataList.push_back(reelData);
    }
}

} // namespace casino
