/*
 * Marks the free spins as entered from a transition, lets the base set them up, then plays the
 * intro voice.
 */
#include "games/gravenna02/Gravenna02FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gravenna02FreeSpins, SlidingSlotFreeSpinGame);

void Gravenna02FreeSpins::initFreespins()
{
    // Must come before the base call, so that the setup there already sees it.
    cameFromTransition = true;
    SlidingSlotFreeSpinGame::initFreespins();
    Audio::tryToPlaySoundMap(INTRO_VO_COLLECTION);
}

} // namespace casino
