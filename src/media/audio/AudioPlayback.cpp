/*
 * Turns a key into a playing sound: playlists are followed to a sound's key, AudioInfo supplies
 * the entry, admit checks it and finds a player, and play sets that up and aborts other channels.
 * The overloads that take a key draw the next track, while peekAudioInfo and the queries built on
 * it only look at it. A delayed play comes back through the same path once its time is up, so the
 * checks see the state of that moment. Sounds that must wait for a voice-over are queued by key in
 * the shared state, and checkVOQueue releases them.
 */
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/AudioTracking.h"
#include "media/audio/PlayingAudio.h"
#include "media/audio/PlaylistInfo.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/sound/SoundSource.h"

namespace casino {

namespace {

constexpr int NESTED_COLLECTION_MAX_DEPTH = 3;

enum class Draw { Advance, Peek };

/// Follows playlists down to a sound's key. Empty when they are nested too deeply or have run out.
std::string resolveKey(std::string key, Draw draw)
{
    // The last of the three look-ups must already meet a sound: playlist A to playlist B to a
    // sound resolves, but a third playlist in the chain gives an empty key. The limit also ends
    // the walk when a playlist contains itself.
    for (int depth = 0; depth < NESTED_COLLECTION_MAX_DEPTH && !key.empty(); ++depth) {
        const auto playlist = PlaylistInfo::find(key);
        if (!playlist)
            return key;
        key = draw == Draw::Advance ? playlist->getNextTrack() : playlist->peekNextTrack();
    }
    return {};
}

Shared<AudioInfo> drawAudioInfo(const std::string& key)
{
    // The playlists move on here, before any check, so a track that is then refused has still been
    // used up.
    const std::string soundKey = resolveKey(key, Draw::Advance);
    if (soundKey.empty())
        return nullptr;

    const auto audioInfo = AudioInfo::findOrDerive(soundKey);
    if (!audioInfo && isAudioTracked())
        AudioTracking::logAudioNotFound(soundKey);
    return audioInfo;
}

Ref<PlayingAudio> refuse(const Shared<AudioInfo>& audioInfo, const std::string& reason)
{
    trackAudioError(audioInfo, reason);
    return nullptr;
}

Routine stopAfterDelay(Ref<PlayingAudio> sound, float fadeout, float delay)
{
    // Marks the play that was to be stopped. stopSound has checked the player before starting this
    // routine.
    const int playCount = sound->playCount();
    if (delay > 0)
        co_yield RuxoWaitForSeconds(delay);

    // By now the pool may have handed the player to another sound.
    if (sound && sound->playCount() == playCount && sound->audioSource && sound->audioSource->isPlaying())
        sound->stop(fadeout);
}

/// The pause lets the player of the voice-over that has just ended be freed first.
Routine playQueuedVoiceOver(std::string key)
{
    co_yield nextFrame;
    co_yield nextFrame;
    // The key goes through every check again, so a sound that waits for voice-overs is put back at
    // the end of the queue if another one is playing by now.
    Audio::play(key);
}

} // namespace

Shared<AudioInfo> Audio::peekAudioInfo(const std::string& key)
{
    const std::string soundKey = resolveKey(key, Draw::Peek);
    return soundKey.empty() ? nullptr : AudioInfo::findOrDerive(soundKey);
}

Shared<AudioInfo> Audio::peekPlayable(const std::string& key)
{
    const auto audioInfo = state.instance ? peekAudioInfo(key) : nullptr;
    // These are the checks of admit without the search for a player, so play can still refuse the
    // sound when no player is free. prepareClip may start a load, which means that a first call
    // can give null and a later one the entry.
    const bool wouldStart = audioInfo && audioInfo->prepareClip() && audioInfo->canPlay()
        && checkIfShouldPlayOrSkipOrQueue(audioInfo) == PlaySoundStatus::SHOULD_PLAY;
    return wouldStart ? audioInfo : nullptr;
}

Ref<PlayingAudio> Audio::play(
    const std::string& key, float relativeVolume, float relativePitch, float relativeDelay, float loops)
{
    const auto audioInfo = drawAudioInfo(key);
    return audioInfo ? play(audioInfo, relativeVolume, relativePitch, relativeDelay, loops) : nullptr;
}

Ref<PlayingAudio> Audio::play(
    const std::string& key, Vec3 position, float relativeVolume, float relativePitch, float relativeDelay, float loops)
{
    const auto audioInfo = drawAudioInfo(key);
    return audioInfo ? play(audioInfo, position, relativeVolume, relativePitch, relativeDelay, loops) : nullptr;
}

Ref<PlayingAudio> Audio::playWithDelay(const std::string& key, float delay)
{
    return play(key, 1, 0, delay, 0);
}

Ref<PlayingAudio> Audio::play(
    const Shared<AudioInfo>& audioInfo, float relativeVolume, float relativePitch, float relativeDelay, float loops)
{
    const auto player = play(audioInfo, listenerPosition(), relativeVolume, relativePitch, relativeDelay, loops);
    if (!player)
        return nullptr;

    // Queued sounds wait for this channel to fall silent, so the end of a sound tagged with it is
    // the moment to look at the queue.
    for (const Shared<AudioChannel>& channel : audioInfo->channelTags) {
        if (channel->keyName == VO_CHANNEL_KEY)
            player->addListeners({{"end", &Audio::checkVOQueue}});
    }
    player->audioSource->spatialBlend = 0;
    return player;
}

Ref<PlayingAudio> Audio::play(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume,
    float relativePitch, float relativeDelay, float loops)
{
    // The panel's log reads the sound's key, so a key that found no sound never reaches it.
    if (!audioInfo)
        return nullptr;
    if (isAudioTracked())
        AudioTracking::logAudioPlay(audioInfo, position, relativeVolume, relativePitch, relativeDelay, loops);
    if (!state.instance)
        return nullptr;
    // The delay is spent before any check is made. The caller gets null although the sound may
    // still play, so null does not prove a refusal.
    if (relativeDelay > 0) {
        RoutineRunner::instance()->StartCoroutine(
            state.instance->playAfterDelay(audioInfo, position, relativeVolume, relativePitch, relativeDelay, loops));
        return nullptr;
    }

    const Ref<PlayingAudio> player = admit(audioInfo);
    if (!player)
        return nullptr;

    player->transform()->setPosition(position);
    player->setupPlay(audioInfo, relativeVolume, relativePitch, loops);
    if (isAudioTracked())
        AudioTracking::trackAudioCheck(player);
    // Aborting comes after admit, so a refused sound silences nothing, and after setupPlay has
    // given the player the entry that abortOthers reads from it.
    for (const AudioAbortInfo& abort : audioInfo->abortChannels)
        abortOthers(player, abort);
    soundLog("Playing Sound: " + audioInfo->keyName);
    return player;
}

Ref<PlayingAudio> Audio::admit(const Shared<AudioInfo>& audioInfo)
{
    if (!audioInfo->prepareClip())
        return refuse(audioInfo, "Prepare clip failed");
    if (!audioInfo->canPlay())
        return refuse(audioInfo, "audioInfo.canPlay is false");

    const Ref<PlayingAudio> player = findAvailablePlayingAudio();
    if (!player)
        return refuse(audioInfo, "findAvailablePlayingAudio returned null");

    // The voice-over test comes last: a sound whose clip is not loaded, or for which no player is
    // free, is refused outright and never reaches the queue.
    const PlaySoundStatus status = checkIfShouldPlayOrSkipOrQueue(audioInfo);
    if (status == PlaySoundStatus::SHOULD_SKIP)
        return refuse(audioInfo, "PlaySoundStatus.SHOULD_SKIP");
    if (status == PlaySoundStatus::SHOULD_QUEUE) {
        // This is the sound's own key, not that of a playlist it came from, so the track already
        // drawn is the one that plays later.
        state.queuedVOKeys.push_back(audioInfo->keyName);
        return refuse(audioInfo, "PlaySoundStatus.SHOULD_QUEUE");
    }
    return player;
}

Routine Audio::playAfterDelay(Shared<AudioInfo> audioInfo, Vec3 position, float relativeVolume, float relativePitch,
    float relativeDelay, float loops)
{
    // removeDelays raises the number, so a sound that took 4 finds 5 after its wait and is
    // dropped, while sounds delayed from then on take 5 and play. A dropped sound still waits out
    // its time and takes its key off the list.
    const int timerID = globalTimerID;
    // The key is listed for as long as the sound waits, whatever its channels are.
    state.relativeDelayVOKeys.push_back(audioInfo->keyName);
    co_yield RuxoWaitForSeconds(relativeDelay);
    state.relativeDelayVOKeys.remove(audioInfo->keyName);
    if (timerID == globalTimerID)
        play(audioInfo, position, relativeVolume, relativePitch, 0, loops);
}

void Audio::removeDelays()
{
    if (state.instance)
        ++state.instance->globalTimerID;
}

void Audio::stopSound(const Ref<PlayingAudio>& sound, float fadeout, float delay)
{
    if (sound)
        RoutineRunner::instance()->StartCoroutine(stopAfterDelay(sound, fadeout, delay));
}

void Audio::stopAll(float fadeout)
{
    for (const Ref<PlayingAudio>& player : playersInUse())
        player->stop(fadeout);
}

void Audio::abortOthers(const Ref<PlayingAudio>& newPlayer, const AudioAbortInfo& abort)
{
    // Music that aborts the music channel merely replaces what plays there, so the default key is
    // kept in that case.
    const bool silencesMusic =
        abort.channel->keyName == MUSIC_CHANNEL_KEY && !newPlayer->audioInfo()->hasChannelTag(MUSIC_CHANNEL_KEY);
    for (const Ref<PlayingAudio>& player : playersInUse()) {
        // A sound may carry the tag of a channel that it aborts, and must not stop itself.
        if (player == newPlayer || !player->audioInfo()->hasChannelTag(abort.channel))
            continue;
        if (isAudioTracked())
            AudioTracking::trackAbort(newPlayer, player);

        if (silencesMusic) {
            // With the default key emptied, startDefaultMusic does nothing until a new key is set;
            // otherwise it could bring the music back.
            switchMusicKey({});
            stopMusic(abort.fadeDuration);
        } else {
            player->stop(abort.fadeDuration);
        }
    }
}

PlaySoundStatus Audio::checkIfShouldPlayOrSkipOrQueue(const Shared<AudioInfo>& audioInfo)
{
    // Skipping wins when an entry has both tags. Neither tag has an effect while no voice-over
    // plays.
    if (audioInfo->hasChannelTag(SKIP_IF_VO_TAG) && isAudioPlayingByChannel(VO_CHANNEL_KEY))
        return PlaySoundStatus::SHOULD_SKIP;
    if (audioInfo->hasChannelTag(WAIT_FOR_VO_TAG) && isAudioPlayingByChannel(VO_CHANNEL_KEY))
        return PlaySoundStatus::SHOULD_QUEUE;
    return PlaySoundStatus::SHOULD_PLAY;
}

void Audio::checkVOQueue(const AudioEvent&, Ref<PlayingAudio>)
{
    // One key is released for each voice-over that ends, the oldest first; the rest wait for the
    // next end.
    if (!state.queuedVOKeys.empty())
        RoutineRunner::instance()->StartCoroutine(playQueuedVoiceOver(state.queuedVOKeys.takeAt(0)));
}

float Audio::getAudioClipLength(const std::string& key)
{
    if (key.empty()) {
        logWarning("Audio.getAudioClipLength() - Function was passed a null or empty string!  Return 0 length.");
        return 0;
    }
    // Peeking leaves a playlist on its track, so the length belongs to the sound that the next
    // play would draw.
    const auto audioInfo = peekAudioInfo(key);
    return audioInfo ? audioInfo->getClipLength() : 0;
}

bool Audio::doesAudioClipHaveChannelTag(const std::string& key, const std::string& channelTag)
{
    if (key.empty()) {
        logWarning("Audio.doesAudioClipHaveChannelTag() - Function was passed a null or empty string!");
        return false;
    }
    const auto audioInfo = peekAudioInfo(key);
    return audioInfo && audioInfo->hasChannelTag(channelTag);
}

} // namespace casino
