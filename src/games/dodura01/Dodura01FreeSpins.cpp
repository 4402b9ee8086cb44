/*
 * Builds a stop order of ten steps, one reel a step from reel 0 to reel 9, all of them on layer 0.
 */
#include "games/dodura01/Dodura01FreeSpins.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Dodura01FreeSpins, FreeSpinGame);

void Dodura01FreeSpins::setReelStopOrder()
{
    stopOrder = stopOrderTable();
}

StopOrder Dodura01FreeSpins::stopOrderTable()
{
    constexpr int reels = 10;
    StopOrder order;
    for (int reel = 0; reel < reels; ++reel)
        order.push_back({{reel, 0, 0}});
    return order;
}

} // namespace casino
