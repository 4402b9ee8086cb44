/*
 * Answers the big win sound override with one mapped voice sound.
 */
#include "slots/modules/presentation/PlayBigWinVOSweetenerWithCustomDelayModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayBigWinVOSweetenerWithCustomDelayModule, SlotModule);

void PlayBigWinVOSweetenerWithCustomDelayModule::describe(Description<PlayBigWinVOSweetenerWithCustomDelayModule>& type)
{
    type.field("BIG_WIN_VO_DELAY", &PlayBigWinVOSweetenerWithCustomDelayModule::BIG_WIN_VO_DELAY);
}

void PlayBigWinVOSweetenerWithCustomDelayModule::overrideBigWinSounds()
{
    // The delay is handed to the audio call, so the caller goes on at once instead of waiting for
    // the voice.
    Audio::playWithDelay(Audio::soundMap(bigWinVOSound), BIG_WIN_VO_DELAY);
}

} // namespace casino
