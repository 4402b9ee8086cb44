#include "slots/modules/sound/NextReelFanfareModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(NextReelFanfareModule, SlotModule);

bool NextReelFanfareModule::needsToExecuteOnPlayAnticipationSound(
    int stoppedReel, const AnticipationSymbols& anticipationSymbols, int, bool, bool, bool, int)
{
    const std::string* named = anticipationSymbols.find(stoppedReel + 1);
    return named && *named == ANTICIPATED_SYMBOL;
}

Routine NextReelFanfareModule::executeOnPlayAnticipationSound(int, AnticipationSymbols, int, bool, bool, bool, int)
{
    Audio::play(Audio::soundMap(FANFARE_SOUND_KEY));
    // A frame apart, two landings of one frame do not cut each other off.
    co_yield nextFrame;
}

} // namespace casino
