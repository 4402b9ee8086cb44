/*
 * Marks the free spins as entered from a transition before the base set-up runs, then plays the
 * intro voice.
 */
#include "games/gen07/Gen07FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen07FreeSpins, SlidingSlotFreeSpinGame);

void Gen07FreeSpins::initFreespins()
{
    cameFromTransition = true;
    SlidingSlotFreeSpinGame::initFreespins();
    Audio::play(INTRO_VO_SOUND);
}

} // namespace casino
