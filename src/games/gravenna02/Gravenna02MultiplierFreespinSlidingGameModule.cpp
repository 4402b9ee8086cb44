/*
 * Plays the summary voice when the game ends and finishes at once, so a caller waiting on the
 * routine isn't held for the sound's length.
 */
#include "games/gravenna02/Gravenna02MultiplierFreespinSlidingGameModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gravenna02MultiplierFreespinSlidingGameModule, MultiplierFreespinSlidingGameModule);

Routine Gravenna02MultiplierFreespinSlidingGameModule::playCustomGameEndedSound()
{
    Audio::play(SUMMARY_VO_SOUND, 1);
    co_return;
}

} // namespace casino
