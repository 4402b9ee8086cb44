/*
 * Plays one configured sound through ModuleAudio. The base holds the settings and the playing
 * routine, and a derived module picks the phase in which it runs, here the start of the round.
 */
#include "bonus/modular/modules/wheel/WheelGameSoundModule.h"

#include "bonus/modular/modules/audio/ModuleAudio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelGameSoundModule, WheelGameModule);
REGISTER_COMPONENT(WheelGamePlaySoundOnRoundStartModule, WheelGameSoundModule);

void WheelGameSoundModule::describe(Description<WheelGameSoundModule>& type)
{
    using M = WheelGameSoundModule;
    type.field("AUDIO_KEY", &M::AUDIO_KEY)
        .field("isUsingAudioMapKey", &M::isUsingAudioMapKey)
        .field("waitForFinish", &M::waitForFinish)
        .field("DELAY", &M::DELAY);
}

Routine WheelGameSoundModule::playAudio()
{
    co_yield StartCoroutine(ModuleAudio::playAudio(AUDIO_KEY, isUsingAudioMapKey, waitForFinish, DELAY));
}

Routine WheelGamePlaySoundOnRoundStartModule::executeOnRoundStart()
{
    // Yielded, not just started, so the base's round start begins only after this routine ends,
    // however long it takes.
    co_yield StartCoroutine(playAudio());
    co_yield StartCoroutine(WheelGameSoundModule::executeOnRoundStart());
}

} // namespace casino
