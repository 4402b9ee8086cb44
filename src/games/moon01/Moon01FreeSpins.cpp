/*
 * Plays the summary voice when the free spins end, just before the shared ending runs.
 */
#include "games/moon01/Moon01FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Moon01FreeSpins, FreeSpinGame);

void Moon01FreeSpins::gameEnded()
{
    Audio::play(BONUS_SUMMARY_VO_SOUND_KEY);
    FreeSpinGame::gameEnded();
}

} // namespace casino
