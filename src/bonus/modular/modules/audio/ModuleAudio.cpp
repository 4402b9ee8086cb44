/*
 * Gives the sound and music modules one place for their audio calls. It holds no state, and only
 * playAudio() can make its caller wait; the music steps return at once.
 */
#include "bonus/modular/modules/audio/ModuleAudio.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"

namespace casino {

Routine ModuleAudio::playAudio(std::string key, bool isUsingAudioMapKey, bool waitForFinish, float delay)
{
    // A caller whose key is already the final sound name passes false, which skips the sound map.
    const std::string played = isUsingAudioMapKey ? Audio::soundMap(key) : key;
    if (delay != 0)
        Audio::playWithDelay(played, delay);
    else
        Audio::play(played);
    if (waitForFinish)
        co_yield RuxoWaitForSeconds(Audio::getAudioClipLength(key));
}

void ModuleAudio::switchMusicNow(const std::string& key, float fadeOut)
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(key), fadeOut);
}

void ModuleAudio::followWithMusic(const std::string& key)
{
    // Hands on no fade time from the caller, unlike switchMusicNow().
    Audio::switchMusicKey(Audio::soundMap(key), Audio::NO_FADEOUT_OVERRIDE);
}

void ModuleAudio::playIntroMusic(const std::string& introKey)
{
    if (!introKey.empty())
        Audio::playMusic(Audio::soundMap(introKey), 2, 0, false);
}

} // namespace casino
