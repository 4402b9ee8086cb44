#include "slots/games/layered/SlidingSlotBaseGame.h"

#include "platform/templates/Description.h"
#include "slots/engine/SlidingSlotEngine.h"
#include "slots/engine/layers/SlidingLayer.h"
#include "slots/games/layered/LayeredReelInfo.h"

namespace casino {

REGISTER_COMPONENT(SlidingSlotBaseGame, LayeredSlotBaseGame);

void SlidingSlotBaseGame::onCreate()
{
    LayeredSlotBaseGame::onCreate();
    reelLayers = LayeredReelInfo::copiesOf<SlidingLayer>(reelLayers);
}

void SlidingSlotBaseGame::setReelStopOrder()
{
    stopOrder = LayeredReelInfo::columnStopOrder(6);
}

void SlidingSlotBaseGame::setEngine()
{
    engine = makeShared<SlidingSlotEngine>(Ref<ReelGame>(this));
}

} // namespace casino
