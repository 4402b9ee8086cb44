/*
 * Forces the free-spin wings up before the base class sets the free spins up, and starts the
 * closing line before it ends them.
 */
#include "games/pb01/Pb01FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/display/ReelGameBackground.h"

namespace casino {

REGISTER_COMPONENT(Pb01FreeSpins, FreeSpinGame);

void Pb01FreeSpins::describe(Description<Pb01FreeSpins>& type)
{
    type.field("backgroundScript", &Pb01FreeSpins::backgroundScript);
}

void Pb01FreeSpins::initFreespins()
{
    // The background is optional: without one no wings are forced.
    if (backgroundScript)
        backgroundScript->forceShowFreeSpinWings(1);
    FreeSpinGame::initFreespins();
}

void Pb01FreeSpins::gameEnded()
{
    Audio::play(SUMMARY_VO);
    FreeSpinGame::gameEnded();
}

} // namespace casino
