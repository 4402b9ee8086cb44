/*
 * Plays the portal's reveal sound for a gifting or, failing that, a challenge outcome, and starts
 * the banner call straight after it without waiting; any other outcome gets the banner call alone.
 */
#include "slots/modules/presentation/Com07PortalRevealModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Com07PortalRevealModule, SlotModule);

Routine Com07PortalRevealModule::executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome)
{
    if (outcome->isGifting)
        Audio::play(Audio::soundMap("bonus_portal_reveal_freespins"));
    else if (outcome->isChallenge)
        Audio::play(Audio::soundMap("bonus_portal_reveal_bonus"));
    Audio::play(PICK_A_BANNER_SOUND);
    co_yield nextFrame;
}

} // namespace casino
