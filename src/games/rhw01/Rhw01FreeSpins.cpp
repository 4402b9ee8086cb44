/*
 * Starts the summary voice-over before the base's gameEnded runs, so that the sound does not wait
 * for the base's ending.
 */
#include "games/rhw01/Rhw01FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Rhw01FreeSpins, FreeSpinGame);

void Rhw01FreeSpins::describe(Description<Rhw01FreeSpins>&) {}

void Rhw01FreeSpins::gameEnded()
{
    Audio::play(SUMMARY_VO);
    FreeSpinGame::gameEnded();
}

} // namespace casino
