/*
 * Plays one named sound again and again with random pauses. onCreate() builds the repeater,
 * update() advances it, and soundCallback() lasts as long as the clip, which keeps the pauses from
 * overlapping the sound.
 */
#include "slots/modules/ambient/PlayAmbientSoundsModule.h"

#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayAmbientSoundsModule, SlotModule);

void PlayAmbientSoundsModule::describe(Description<PlayAmbientSoundsModule>& type)
{
    type.field("minInterval", &PlayAmbientSoundsModule::minInterval)
        .field("maxInterval", &PlayAmbientSoundsModule::maxInterval)
        .field("ambientSoundName", &PlayAmbientSoundsModule::ambientSoundName);
}

void PlayAmbientSoundsModule::onCreate()
{
    SlotModule::onCreate();
    ambientSoundController.emplace(
        minInterval, maxInterval, CoroutineRepeater::CoroutineCallback{this, &PlayAmbientSoundsModule::soundCallback});
}

void PlayAmbientSoundsModule::update()
{
    if (ambientSoundController)
        ambientSoundController->update();
}

Routine PlayAmbientSoundsModule::soundCallback()
{
    if (ambientSoundName.empty())
        co_return;
    const Ref<PlayingAudio> sound = Audio::playSoundMapOrSoundKey(ambientSoundName);
    // The name may be a sound map entry, so the length is looked up by the key of the audio that
    // really started. A 2 second clip with the default pauses starts again after about 3.5 to 6
    // seconds.
    if (sound && sound->audioInfo())
        co_yield RuxoWaitForSeconds(Audio::getAudioClipLength(sound->audioInfo()->keyName));
}

} // namespace casino
