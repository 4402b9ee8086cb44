/*
 * Plays the intro tune and then switches the music key to the stage tune, in that order; after a
 * transition it does neither and leaves the music alone.
 */
#include "games/nitwicks01/Nitwicks01FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Nitwicks01FreeSpins, FreeSpinGame);

void Nitwicks01FreeSpins::describe(Description<Nitwicks01FreeSpins>&) {}

void Nitwicks01FreeSpins::beginFreeSpinMusic()
{
    // A transition has started the music already.
    if (cameFromTransition)
        return;
    Audio::playMusic(FREE_SPIN_INTRO_MUSIC, 2, 0, false);
    Audio::switchMusicKey(PICK_STAGE_MUSIC, Audio::NO_FADEOUT_OVERRIDE);
}

} // namespace casino
