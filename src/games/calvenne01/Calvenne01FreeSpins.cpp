/*
 * Starts the free spins flagged as arrived from a transition, then layers the beach ambience and a
 * spoken intro over the shared sliding game's start.
 */
#include "games/calvenne01/Calvenne01FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Calvenne01FreeSpins, SlidingSlotFreeSpinGame);

void Calvenne01FreeSpins::initFreespins()
{
    // Set ahead of the base call, so the flag already holds while that start-up runs.
    cameFromTransition = true;
    SlidingSlotFreeSpinGame::initFreespins();
    Audio::play(BEACH_SOUND);
    Audio::tryToPlaySoundMap(INTRO_VO_COLLECTION);
}

} // namespace casino
