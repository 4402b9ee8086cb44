#include "slots/modules/presentation/Duzurudu01PlayAnticipationSoundsModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Duzurudu01PlayAnticipationSoundsModule, SlotModule);

Routine Duzurudu01PlayAnticipationSoundsModule::executeOnPlayAnticipationSound(
    int, AnticipationSymbols, int bonusHits, bool bonusHit, bool, bool, int)
{
    // Played under its own name: it belongs to this machine alone.
    if (bonusHit && bonusHits == BONUS_SYMBOLS_NEEDED)
        Audio::play(TRANSITION_SOUND, 1, 0, TRANSITION_SOUND_DELAY);
    return {};
}

} // namespace casino
