/*
 * Plays a reveal sound chosen by the kind of outcome and switches the music to match, then adds a
 * sound that is common to all outcomes.
 */
#include "slots/modules/presentation/Nimsey01PortalRevealSoundsModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Nimsey01PortalRevealSoundsModule, SlotModule);

Routine Nimsey01PortalRevealSoundsModule::executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome)
{
    // Gifting is tested first, so it wins when both flags are set. With neither flag the music
    // stays and just the common sound plays.
    if (outcome->isGifting) {
        Audio::play(Audio::soundMap("bonus_portal_reveal_freespins"));
        Audio::switchMusicKeyImmediate(Audio::soundMap("freespin_idle"), MUSIC_FADEOUT);
    } else if (outcome->isChallenge) {
        Audio::play(Audio::soundMap("bonus_portal_reveal_picking"));
        Audio::switchMusicKeyImmediate(Audio::soundMap("bonus_idle_bg"), MUSIC_FADEOUT);
    }
    Audio::play(Audio::soundMap("bonus_portal_reveal_bonus"));
    co_yield nextFrame;
}

} // namespace casino
