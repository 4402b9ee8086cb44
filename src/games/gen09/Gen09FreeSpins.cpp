/*
 * Switches to the free-spin music with a fade time of zero when the free spins begin.
 */
#include "games/gen09/Gen09FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen09FreeSpins, TumbleFreeSpinGame);

void Gen09FreeSpins::beginFreeSpinMusic()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap("freespin"), 0);
}

} // namespace casino
