/*
 * Gives the reel stop delay hook a half-second answer for a reel that MultiGameCells reports as
 * the first of a further game, and zero otherwise.
 */
#include "slots/modules/multigame/MultiGameReelStopDelayModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/modules/multigame/MultiGameCells.h"

namespace casino {

REGISTER_COMPONENT(MultiGameReelStopDelayModule, SlotModule);

float MultiGameReelStopDelayModule::getDelaySpecificReelStop(const Shared<SlotReel>& stopReel)
{
    return MultiGameCells::isFirstReelOfFurtherGame(reelGame, *stopReel) ? INITIAL_REEL_DELAY : 0;
}

} // namespace casino
