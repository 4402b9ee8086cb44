/*
 * Starts a piece of music after a delay when the module is created, and queues a second piece
 * behind it. Both keys go through the same conversion before they reach the audio calls.
 */
#include "slots/modules/presentation/PlayOneShotMusicOnAwakeModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayOneShotMusicOnAwakeModule, SlotModule);

namespace {

constexpr float MUSIC_FADEOUT = 2;
/// Leaves the queued music's own fade-out as it is.
constexpr float KEEP_FADEOUT = -1;

} // namespace

void PlayOneShotMusicOnAwakeModule::describe(Description<PlayOneShotMusicOnAwakeModule>& type)
{
    using Module = PlayOneShotMusicOnAwakeModule;
    type.field("musicDelay", &Module::musicDelay)
        .field("musicKey", &Module::musicKey)
        .field("musicToQueue", &Module::musicToQueue);
}

void PlayOneShotMusicOnAwakeModule::onCreate()
{
    SlotModule::onCreate();
    // Run as a coroutine so that creation does not wait out musicDelay.
    StartCoroutine(playMusic());
}

Routine PlayOneShotMusicOnAwakeModule::playMusic()
{
    co_yield RuxoWaitForSeconds(musicDelay);
    Audio::playMusic(Audio::tryConvertSoundKeyToMappedValue(musicKey), MUSIC_FADEOUT, 0, false);
    // Comes after playMusic so that the queued key follows the opening piece. With an empty
    // musicToQueue nothing is queued.
    if (!musicToQueue.empty())
        Audio::switchMusicKey(Audio::tryConvertSoundKeyToMappedValue(musicToQueue), KEEP_FADEOUT);
}

} // namespace casino
