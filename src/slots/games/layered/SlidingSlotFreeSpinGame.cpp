/*
 * Gives the layered free spins sliding layers and a sliding engine, and replaces the inherited
 * stop order with the column order that SlidingSlotBaseGame also uses, so reels stop alike in both
 * games.
 */
#include "slots/games/layered/SlidingSlotFreeSpinGame.h"

#include "platform/templates/Description.h"
#include "slots/engine/SlidingSlotEngine.h"
#include "slots/engine/layers/SlidingLayer.h"
#include "slots/games/layered/LayeredReelInfo.h"

namespace casino {

REGISTER_COMPONENT(SlidingSlotFreeSpinGame, LayeredSlotFreeSpinGame);

void SlidingSlotFreeSpinGame::onCreate()
{
    LayeredSlotFreeSpinGame::onCreate();
    reelLayers = LayeredReelInfo::copiesOf<SlidingLayer>(reelLayers);
}

void SlidingSlotFreeSpinGame::setReelStopOrder()
{
    stopOrder = LayeredReelInfo::columnStopOrder(6);
}

void SlidingSlotFreeSpinGame::setEngine(const std::string& payTableKey)
{
    engine = makeShared<SlidingSlotEngine>(Ref<ReelGame>(this), payTableKey);
}

} // namespace casino
