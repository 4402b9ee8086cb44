/*
 * Sounds the bonus symbols of reel index 4, the fifth reel, before the base game's own acquired
 * effects run.
 */
#include "games/mtm01/Mtm01.h"

#include "platform/templates/Description.h"
#include "slots/engine/reels/ReelHelpers.h"

namespace casino {

REGISTER_COMPONENT(Mtm01, SlotBaseGame);

Routine Mtm01::playBonusAcquiredEffects()
{
    ReelHelpers::playBonusSymbolSounds(this, BONUS_SOUND_REEL);
    co_yield StartCoroutine(SlotBaseGame::playBonusAcquiredEffects());
}

} // namespace casino
