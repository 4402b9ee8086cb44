/*
 * Keeps one current music player in the shared state and answers questions about playlists and
 * beats. playMusic replaces that player and listens for its end, which empties the slot;
 * startDefaultMusic acts only while the slot is empty. switchMusicKey leaves the current music
 * alone and changes what startDefaultMusic plays next.
 */
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "media/audio/PlaylistInfo.h"

#include <cmath>
#include <limits>

namespace casino {

namespace {

constexpr float beatTolerance = 0.0001f;

bool isPlayerOf(const Ref<PlayingAudio>& player, const std::string& key)
{
    return player && player->audioInfo() && player->audioInfo()->keyName == key;
}

Shared<AudioInfo> findLoaded(const std::string& key)
{
    // A playlist's key counts here only if a sound is listed under the same name, since deriving
    // one would invent a sound from the playlist's name. Until the clip is loaded the result is
    // null, so both beat queries by key answer 0.
    const auto audioInfo = PlaylistInfo::find(key) ? AudioInfo::find(key) : AudioInfo::findOrDerive(key);
    return audioInfo && audioInfo->prepareClip() ? audioInfo : nullptr;
}

} // namespace

Ref<PlayingAudio> Audio::currentMusicPlayer()
{
    return state.currentMusicPlayer;
}

std::string Audio::defaultMusicKey()
{
    return state.defaultMusicKey;
}

void Audio::playMusic(const std::string& audioKey, float previousFadeout, float nextDelay, bool shouldLoop)
{
    if (muteMusic())
        return;
    if (isPlayerOf(state.currentMusicPlayer, audioKey)) {
        state.currentMusicPlayer->relativeVolume = 1;
        return;
    }

    stopMusic(previousFadeout);
    const float loops = shouldLoop ? std::numeric_limits<float>::infinity() : -1;
    state.currentMusicPlayer = play(audioKey, 1, 0, nextDelay, loops);
    // play gives no player for a refused or a delayed sound; the slot then stays empty and no
    // listener is added.
    if (state.currentMusicPlayer)
        state.currentMusicPlayer->addListeners({{"end", &Audio::musicEndCallback}});
}

void Audio::stopMusic(float fadeout)
{
    // The slot is emptied before the stop, so an end event from the old player no longer matches
    // the current one.
    if (const Ref<PlayingAudio> player = std::exchange(state.currentMusicPlayer, nullptr))
        player->stop(fadeout);
}

void Audio::musicEndCallback(const AudioEvent&, Ref<PlayingAudio> playingAudio)
{
    // Music that is fading out may end after its successor has taken the slot, and must not clear
    // it.
    if (playingAudio == state.currentMusicPlayer)
        state.currentMusicPlayer = nullptr;
}

void Audio::switchMusicKey(const std::string& audioKey, float fadeout)
{
    if (audioKey == state.defaultMusicKey)
        return;
    state.defaultMusicKey = audioKey;
    state.musicSwitchFadeoutOverride = fadeout;
}

void Audio::switchMusicKeyImmediate(const std::string& audioKey, float fadeout)
{
    switchMusicKey(audioKey);
    // This runs even when the key was already the default. It only stops other music; the new
    // default waits for startDefaultMusic.
    if (!isPlayerOf(state.currentMusicPlayer, audioKey))
        stopMusic(fadeout);
}

void Audio::startDefaultMusic()
{
    if (muteMusic() || state.currentMusicPlayer || state.defaultMusicKey.empty())
        return;

    // The default key plays over and over, which only a tune can bear.
    AudioInfo::deriveAsMusic(state.defaultMusicKey);
    const float fadeout = std::exchange(state.musicSwitchFadeoutOverride, NO_FADEOUT_OVERRIDE);
    playMusic(defaultMusicKey(), fadeout == NO_FADEOUT_OVERRIDE ? DEFAULT_MUSIC_FADEOUT : fadeout);
}

void Audio::resetCollection(const std::string& key)
{
    if (const auto playlist = PlaylistInfo::find(key))
        playlist->reset();
}

void Audio::setCollectionCycling(const std::string& key, bool shouldCycle)
{
    if (const auto playlist = PlaylistInfo::find(key))
        playlist->shouldCycleTracks = shouldCycle;
}

List<std::string> Audio::getAllSoundNamesInCollection(const std::string& soundKey)
{
    const auto playlist = PlaylistInfo::find(soundKey);
    return playlist ? playlist->getListCopy() : List<std::string>();
}

float Audio::getBeat(const std::string& key)
{
    const auto audioInfo = findLoaded(key);
    return audioInfo ? audioInfo->beat : 0;
}

float Audio::getBeatDelay(const std::string& key, float minDelayInSeconds)
{
    const auto audioInfo = findLoaded(key);
    return audioInfo ? getBeatDelay(audioInfo, minDelayInSeconds) : 0;
}

float Audio::getBeatDelay(const Shared<AudioInfo>& audioInfo, float minDelayInSeconds)
{
    if (!audioInfo) {
        logError("Trying to find beat delay for a null audioInfo");
        return 0;
    }
    // Without a beat of its own, the whole clip counts as one beat.
    const float beat = audioInfo->beat != 0 ? audioInfo->beat : audioInfo->getClipLength();
    if (beat <= 0)
        return 0;

    float delay = audioInfo->pickup;
    // The tolerance puts the result after the minimum, not on it: beat 2, pickup 0 and minimum 4
    // give ceil(2.00005) = 3 beats, so 6.
    if (delay <= minDelayInSeconds)
        delay += beat * std::ceil((static_cast<double>(minDelayInSeconds) + beatTolerance - delay) / beat);
    if (delay <= 0)
        return 0;

    const float pastBeat = std::fmod(delay, beat);
    // A pickup can leave the delay between beats, and it then moves up to the next whole one: beat
    // 2, pickup 0.5 and minimum 3 give 4.5 above and 6 here.
    return pastBeat > beatTolerance ? delay + (beat - pastBeat) : delay;
}

} // namespace casino
