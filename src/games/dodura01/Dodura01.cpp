#include "games/dodura01/Dodura01.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Dodura01, LayeredMultiSlotBaseGame);

void Dodura01::setReelStopOrder()
{
    stopOrder = stopOrderTable();
}

StopOrder Dodura01::stopOrderTable()
{
    // Layer by layer, one reel a step: the reels behind first, the front of the first game before the second game.
    const std::pair<int, int> layers[] = {{0, 5}, {2, 3}, {1, 5}, {3, 3}};
    StopOrder order;
    for (const auto& [layer, reels] : layers) {
        for (int reel = 0; reel < reels; ++reel)
            order.push_back({{reel, 0, layer}});
    }
    return order;
}

} // namespace casino
