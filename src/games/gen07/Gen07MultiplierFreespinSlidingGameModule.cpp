/*
 * Starts the summary voice-over and finishes at once, so a caller waiting on the routine isn't
 * held until the sound ends.
 */
#include "games/gen07/Gen07MultiplierFreespinSlidingGameModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen07MultiplierFreespinSlidingGameModule, MultiplierFreespinSlidingGameModule);

Routine Gen07MultiplierFreespinSlidingGameModule::playCustomGameEndedSound()
{
    Audio::play(SUMMARY_VO_SOUND);
    co_return;
}

} // namespace casino
