/*
 * Plays up to two reveal sounds for a portal, the first chosen by the outcome's flags, and
 * finishes a frame later.
 */
#include "slots/modules/presentation/PortalRevealSoundsModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(PortalRevealSoundsModule, SlotModule);

Routine PortalRevealSoundsModule::executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome)
{
    // The first flag set wins: an outcome marked both gifting and credit gets the free spins
    // sound.
    if (outcome->isGifting)
        Audio::play(Audio::soundMap("bonus_portal_reveal_freespins"));
    else if (outcome->isChallenge)
        Audio::play(Audio::soundMap("bonus_portal_reveal_picking"));
    else if (outcome->isCredit)
        Audio::play(Audio::soundMap("bonus_portal_reveal_credits"));
    // Outside the chain, so it also plays when no flag is set.
    Audio::play(Audio::soundMap("bonus_portal_reveal_bonus"));
    co_yield nextFrame;
}

} // namespace casino
