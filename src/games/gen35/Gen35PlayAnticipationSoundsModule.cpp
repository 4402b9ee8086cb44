/*
 * Switches to the portal music, with no fade, when a bonus symbol lands and the count stands at
 * exactly one, so later hits don't restart it.
 */
#include "games/gen35/Gen35PlayAnticipationSoundsModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen35PlayAnticipationSoundsModule, SlotModule);

Routine Gen35PlayAnticipationSoundsModule::executeOnPlayAnticipationSound(
    int, AnticipationSymbols, int bonusHits, bool bonusHit, bool, bool, int)
{
    if (bonusHit && bonusHits == 1)
        Audio::switchMusicKeyImmediate(Audio::soundMap(PORTAL_MUSIC_KEY), 0);
    co_return;
}

} // namespace casino
