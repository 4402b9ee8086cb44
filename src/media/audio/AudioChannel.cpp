/*
 * Holds the volume, ducking and abort state that sounds with a common tag share. Channels live in
 * one table and are reset, not removed, because sound entries hold pointers to them.
 * Audio::lateUpdate() has updateAudioChannels() recompute ducking and blocking each frame;
 * calculateVolume() and getIsAborted() then read those results.
 */
#include "media/audio/AudioChannel.h"

#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "platform/math/Scalar.h"
#include "platform/sound/SoundClip.h"

#include <algorithm>

namespace casino {

namespace {

OrderedMap<std::string, Shared<AudioChannel>> all;

/// A ramp of no length is over at once.
float progress(float elapsed, float duration)
{
    return duration > 0 ? elapsed / duration : elapsed >= 0;
}

// Ramps down, holds, then recovers. With volume 0.5, a start of 1 s, an end of 2 s, no offset and
// a 4 s clip looped once, the level is 0.75 at 0.5 s, 0.5 until 8 s and 0.75 at 9 s. Endless loops
// make the end infinite, so the duck never recovers by itself.
float duckLevel(const AudioDuckInfo& duck, const AudioInfo& audioInfo, float elapsed)
{
    if (elapsed < duck.startDuration)
        return mix(1.0f, duck.volume, progress(elapsed, duck.startDuration));

    const float end = duck.endOffset + audioInfo.clip->length() * (audioInfo.loops + 1);
    return elapsed > end ? mix(duck.volume, 1.0f, progress(elapsed - end, duck.endDuration)) : duck.volume;
}

} // namespace

AudioChannel::AudioChannel(std::string keyName)
    : keyName(std::move(keyName))
{
}

Shared<AudioChannel> AudioChannel::find(const std::string& key)
{
    return all.valueOr(key);
}

Shared<AudioChannel> AudioChannel::findOrCreateChannel(const std::string& key)
{
    const auto known = find(key);
    return known ? known : all.set(key, makeShared<AudioChannel>(key));
}

void AudioChannel::resetChannel()
{
    volume = 1;
    m_duckingLevel = 1;
    m_isAbortBlocked = false;
    abortControls.clear();
}

void AudioChannel::resetAllChannels()
{
    for (const auto& [key, channel] : all)
        channel->resetChannel();
}

void AudioChannel::updateAudioChannels()
{
    for (const auto& [key, channel] : all) {
        channel->m_duckingLevel = 1;
        // Blocking is sampled here, so a push or pop takes effect at the next update, not at once.
        channel->m_isAbortBlocked = !channel->abortControls.empty();
    }

    for (const Ref<PlayingAudio>& player : Audio::playersInUse()) {
        const Shared<AudioInfo> audioInfo = player->audioInfo();
        for (const AudioDuckInfo& duck : audioInfo->duckChannels) {
            float& level = duck.channel->m_duckingLevel;
            // The deepest duck wins and ducks don't multiply: 0.5 and 0.3 give 0.3.
            level = std::min(level, duckLevel(duck, *audioInfo, player->elapsedTime()));
        }
    }
}

// The relative volume and the ducking are not multiplied; the lower one counts. At full channel
// volume, a sound of 0.8 played at 0.6 gives 0.8 * 0.5 = 0.4 under a duck of 0.5.
float AudioChannel::calculateVolume(const AudioInfo& audioInfo, float relativeVolume)
{
    float channelVolume = 1;
    float duckingLevel = 1;
    for (const Shared<AudioChannel>& channel : audioInfo.channelTags) {
        channelVolume = std::min(channelVolume, channel->volume);
        duckingLevel = std::min(duckingLevel, channel->m_duckingLevel);
    }
    return channelVolume * audioInfo.volume * std::min(relativeVolume, duckingLevel);
}

bool AudioChannel::getIsAborted(const List<Shared<AudioChannel>>& channels)
{
    return std::ranges::any_of(channels, [](const auto& channel) { return channel->m_isAbortBlocked; });
}

void AudioChannel::pushAbort(const Ref<PlayingAudio>& playing)
{
    // A player is listed once however often it pushes, so one popAbort() ends its hold.
    if (!abortControls.contains(playing))
        abortControls.push_back(playing);
}

} // namespace casino
