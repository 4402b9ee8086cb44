/*
 * Delays the end of the game by checking one audio channel each frame until it falls silent.
 */
#include "slots/modules/layout/WaitForSoundChannelToEndGameModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WaitForSoundChannelToEndGameModule, SlotModule);

void WaitForSoundChannelToEndGameModule::describe(Description<WaitForSoundChannelToEndGameModule>& type)
{
    type.field("channelName", &WaitForSoundChannelToEndGameModule::channelName);
}

Routine WaitForSoundChannelToEndGameModule::executeOnGameEnd()
{
    // A channel that is already silent lets the routine finish without waiting a frame.
    while (Audio::isAudioPlayingByChannel(channelName))
        co_yield nextFrame;
}

} // namespace casino
