/*
 * Claims the stop delay of the first reel of a further game and answers it with the described
 * INITIAL_REEL_DELAY; other reels are declined. Left at its default, that answer is zero.
 */
#include "slots/modules/multigame/MultiGameReelTimingModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/modules/multigame/MultiGameCells.h"

namespace casino {

REGISTER_COMPONENT(MultiGameReelTimingModule, SlotModule);

void MultiGameReelTimingModule::describe(Description<MultiGameReelTimingModule>& type)
{
    type.field("INITIAL_REEL_DELAY", &MultiGameReelTimingModule::INITIAL_REEL_DELAY);
}

bool MultiGameReelTimingModule::shouldReplaceDelaySpecificReelStop(const Shared<SlotReel>& stopReel)
{
    return MultiGameCells::isFirstReelOfFurtherGame(reelGame, *stopReel);
}

} // namespace casino
