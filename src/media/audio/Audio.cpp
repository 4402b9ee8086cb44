/*
 * Runs the per-frame work of the sound system and answers questions about what is playing. One
 * static state holds the player pool, the mute flags and the live component, so the static methods
 * also work from outside it. Each lateUpdate() settles the channels first and then updates the
 * busy players. Players are made on demand, handed out in rotation and reused once they stop.
 */
#include "media/audio/Audio.h"

#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "media/audio/PlaylistInfo.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/sound/SoundListener.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Audio, RuxoCoroutineBehaviour);
REGISTER_SHUTDOWN(Audio::forgetState);

namespace {

constexpr float MUTE_SPEED = 10;
constexpr float muteMusicFadeout = 0.5f;
constexpr const char* muteMusicSetting = "settingMuteMusic";
constexpr const char* muteSoundSetting = "settingMuteSound";

// Moves the volume by a share of the way that is left, not by a fixed step. At 0.02 s a frame the
// share is 0.2, so muting goes 1, 0.8, 0.64 and so on. A channel that doesn't exist yet is left
// uncreated.
void fadeChannel(const std::string& key, bool isMuted)
{
    if (const auto channel = AudioChannel::find(key))
        channel->volume = mix(channel->volume, isMuted ? 0.0f : 1.0f, Time::delta() * MUTE_SPEED);
}

/// The tracks of a playlist's key, or else the key itself.
List<std::string> namesOf(const std::string& soundKey)
{
    const auto playlist = PlaylistInfo::find(soundKey);
    return playlist ? playlist->getListCopy() : List<std::string>{soundKey};
}

} // namespace

Audio::State Audio::state;

void Audio::describe(Description<Audio>& type)
{
    type.field("audioSourceTemplate", &Audio::audioSourceTemplate).field("optionalLogs", &Audio::optionalLogs);
}

// Puts the mute flags back to true and empties every slot; the stored settings are untouched.
void Audio::forgetState()
{
    state = {};
}

Held<Audio> Audio::instance()
{
    return state.instance;
}

Ref<Transform> Audio::sourceRoot()
{
    return state.instance ? state.instance->transform() : nullptr;
}

// The setters write back the value just read, as 0 or 1. Channels start at full volume even when
// muted, and lateUpdate() fades them from there.
void Audio::onCreate()
{
    state.instance = this;
    setMuteMusic(Settings::getInt(muteMusicSetting) != 0);
    setMuteSound(Settings::getInt(muteSoundSetting) != 0);
    AudioChannel::resetAllChannels();
}

void Audio::lateUpdate()
{
    RuxoCoroutineBehaviour::lateUpdate();
    startDefaultMusic();
    // Volumes and ducking are brought up to date before the players, so that what a player reads
    // from its channels belongs to this frame.
    fadeChannel(SOUND_CHANNEL_KEY, muteSound());
    fadeChannel(MUSIC_CHANNEL_KEY, muteMusic());
    AudioChannel::updateAudioChannels();

    for (int slot = 0; slot < SOURCE_POOL_SIZE; ++slot) {
        // playerInSlot() fills empty slots, so the first pass creates the whole pool.
        if (const Ref<PlayingAudio>& player = playerInSlot(slot); player->isPlaying())
            player->updatePlayingAudio();
    }
}

// Needs a live component when the slot is empty, because the template comes from it.
const Ref<PlayingAudio>& Audio::playerInSlot(int slot)
{
    Ref<PlayingAudio>& player = state.poolPlaying[slot];
    if (!player) {
        player = instantiate(state.instance->audioSourceTemplate, sourceRoot())->component<PlayingAudio>();
        player->initForPool(slot);
    }
    return player;
}

// Starts the search after the slot handed out last, so that players are used in turn. Null when
// all are busy.
Ref<PlayingAudio> Audio::findAvailablePlayingAudio()
{
    for (int i = 0; i < SOURCE_POOL_SIZE; ++i) {
        // The stored index may equal the pool size: after slot 41 it is 42, and the remainder
        // brings the search back to slot 0.
        const int slot = (state.playingAudioIndex + i) % SOURCE_POOL_SIZE;
        if (const Ref<PlayingAudio>& player = playerInSlot(slot); !player->isPlaying()) {
            state.playingAudioIndex = slot + 1;
            return player;
        }
    }
    return nullptr;
}

// Returns a list of its own, so callers can start or stop sounds while they go through it. Empty
// slots are skipped, not filled.
List<Ref<PlayingAudio>> Audio::playersInUse()
{
    List<Ref<PlayingAudio>> players;
    for (const Ref<PlayingAudio>& player : state.poolPlaying) {
        if (player && player->isPlaying())
            players.push_back(player);
    }
    return players;
}

bool Audio::ownsPlayer(const PlayingAudio& player)
{
    // The id serves as the slot index. Comparing the pointer as well rules out a player that has a
    // valid id but isn't the one in that slot.
    return state.poolPlaying.hasIndex(player.id()) && state.poolPlaying[player.id()] == &player;
}

// When several players have the same key, the one in the lowest slot is returned.
Ref<PlayingAudio> Audio::findPlayingAudio(const std::string& key)
{
    for (const Ref<PlayingAudio>& player : playersInUse()) {
        if (player->audioInfo()->keyName == key)
            return player;
    }
    return nullptr;
}

bool Audio::isPlaying(const std::string& soundKey)
{
    return std::ranges::any_of(namesOf(soundKey), [](const std::string& name) { return !!findPlayingAudio(name); });
}

bool Audio::isSoundInRelativeDelayList(const std::string& soundKey)
{
    return std::ranges::any_of(
        namesOf(soundKey), [](const std::string& name) { return state.relativeDelayVOKeys.contains(name); });
}

bool Audio::isAudioPlayingByChannel(const std::string& channelName)
{
    // Asking about an unknown channel creates it, with no sounds in it.
    const auto channel = AudioChannel::findOrCreateChannel(channelName);
    return std::ranges::any_of(
        playersInUse(), [&channel](const auto& player) { return player->audioInfo()->hasChannelTag(channel); });
}

bool Audio::muteMusic()
{
    return state.muteMusic;
}

void Audio::setMuteMusic(bool mute)
{
    Settings::setInt(muteMusicSetting, mute);
    state.muteMusic = mute;
    // Music is stopped, not just silenced. Unmuting starts nothing here; that is left to
    // startDefaultMusic() in lateUpdate().
    if (mute)
        stopMusic(muteMusicFadeout);
}

bool Audio::muteSound()
{
    return state.muteSound;
}

// Sounds already playing are not stopped: their channel fades out while they run on, and comes
// back if unmuted in time.
void Audio::setMuteSound(bool mute)
{
    Settings::setInt(muteSoundSetting, mute);
    state.muteSound = mute;
}

bool Audio::wouldSoundKeyBeMuted(const std::string& soundKey)
{
    const auto audioInfo = peekAudioInfo(soundKey);
    return (audioInfo && audioInfo->hasChannelTag(MUSIC_CHANNEL_KEY) && muteMusic()) || muteSound();
}

Vec3 Audio::listenerPosition()
{
    // The listener is kept between calls and looked up again only when there is none. Without one,
    // the origin is returned.
    if (!state.listenerInstance)
        state.listenerInstance = SoundListener::current();
    if (state.listenerInstance)
        return state.listenerInstance->transform()->position();

    logWarning("No active AudioListener exists, at a time when one is needed!");
    return {};
}

void Audio::soundLog(const std::string& text)
{
    if (state.instance && state.instance->optionalLogs)
        logInfo(text);
}

} // namespace casino
