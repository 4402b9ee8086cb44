/*
 * Looks its strip up once, at construction, so the strips must be registered beforehand.
 */
#include "slots/data/ReelData.h"

namespace casino {

ReelData::ReelData(const std::string& reelStripKeyName, int visibleSymbols)
    : reelStripKeyName(reelStripKeyName)
    , reelStrip(ReelStrip::find(reelStripKeyName))
    , visibleSymbols(visibleSymbols)
{
}

} // namespace casino
