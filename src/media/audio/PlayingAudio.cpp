/*
 * Runs one pooled sound source from setupPlay to recycle. After setup, updatePlayingAudio takes
 * the time from the source, sets volume and pitch, fires the events that are due and then decides
 * whether the sound is over. stop only marks a fade, which later updates carry out until the
 * source is silent and the player is recycled. Events, loops and the end are all measured against
 * elapsedTime, so followSource has to correct m_startTime before they are looked at.
 * updatePlayingAudio reads m_audioInfo unchecked and so needs a player that has been set up.
 */
#include "media/audio/PlayingAudio.h"

#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/AudioTracking.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/sound/SoundClip.h"
#include "platform/sound/SoundSource.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <limits>

namespace casino {

REGISTER_COMPONENT(PlayingAudio, RuxoCoroutineBehaviour);

namespace {

constexpr float MEANINGFUL_VOLUME_LEVEL = 0.01f;
constexpr float DISTANCE_BIAS = 1;
constexpr float pitchLimit = 3;

} // namespace

void PlayingAudio::describe(Description<PlayingAudio>& type)
{
    type.field("audioSource", &PlayingAudio::audioSource);
}

void PlayingAudio::initForPool(int id)
{
    sceneObject()->setName("source" + std::to_string(id));
    m_id = id;
    recycle();
}

void PlayingAudio::recycle()
{
    if (m_audioInfo) {
        // No event time is later than infinity, so whatever is pending goes out now, while
        // m_audioInfo is still there for the listeners to read.
        fireEvents(std::numeric_limits<float>::infinity());
        pendingEvents.clear();
        eventListeners.clear();
    }
    m_audioInfo = nullptr;
    m_isPlaying = false;
    m_isStopping = false;
    resetSource();

    transform()->setParent(Audio::sourceRoot());
    // A player that Audio does not own has no pool to return to, so its object is destroyed.
    if (!Audio::ownsPlayer(*this))
        destroy(sceneObject());
}

void PlayingAudio::resetSource()
{
    SoundSource& source = *audioSource;
    source.stop();
    source.clip = nullptr;
    source.volume = 0;
    source.setPitch(0);
    source.setLoop(false);
    source.spatialBlend = 1;
    source.mute = false;
    source.minDistance = 0;
    source.maxDistance = AudioInfo::defaultRange;
    source.pan = 0;
}

void PlayingAudio::setupPlay(const Shared<AudioInfo>& audioInfo, float relativeVolume, float relativePitch, float loops)
{
    m_isPlaying = true;
    ++m_playCount;
    sceneObject()->setActive(true);
    audioSource->setEnabled(true);
    setEnabled(true);

    // The caller's loops add to the sound's own, and a negative value turns looping off: with 2 in
    // the info, 1 gives three repeats and -1 gives none.
    const float loopCount = loops < 0 ? 0 : audioInfo->loops + loops;
    m_audioInfo = audioInfo;
    this->relativeVolume = relativeVolume;
    setRelativePitch(relativePitch);
    m_delay = std::max(audioInfo->delay, 0.0f);
    // Lies in the future by the delay, so elapsedTime begins below zero, at -0.5 for a delay of
    // 0.5.
    m_startTime = Time::preciseRealTime() + m_delay;
    // Counts the first play as well as the loops: a 4 second clip with 2 loops and an unduck time
    // of 1 gives 3 * 4 + 1 = 13.
    m_endAfter = (loopCount + 1) * audioInfo->clip->length() + audioInfo->maximumUnduckTime;
    timesLooped = 0;
    // Lower than a real clip time, so the first followSource cannot take the start for a loop.
    lastClipTime = -1;
    audioInfo->markPlaying();

    audioSource->clip = audioInfo->clip;
    audioSource->maxDistance = audioInfo->rangeIn3d * DISTANCE_BIAS;
    // The source is told only whether to loop. It is m_endAfter that limits how often.
    audioSource->setLoop(loopCount > 0);
    audioSource->pan = audioInfo->pan;
    audioSource->play(m_delay);
}

void PlayingAudio::setRelativePitch(float relativePitch)
{
    m_relativePitch = relativePitch;
    // The pitches are offsets from normal speed: 0.2 in the info and 0.1 here give 1.3, while a
    // sum of 3.5 is held at 3.
    if (m_audioInfo)
        audioSource->setPitch(clampTo(1 + m_audioInfo->pitch + relativePitch, -pitchLimit, pitchLimit));
}

float PlayingAudio::elapsedTime() const
{
    return static_cast<float>(Time::preciseRealTime() - m_startTime);
}

void PlayingAudio::stop(float fadeDuration)
{
    // A stop that comes after the sound's end must not cut short the player's next sound.
    if (!m_isPlaying)
        return;
    m_isStopping = true;
    fadeStartTime = Time::preciseRealTime();
    this->fadeDuration = fadeDuration;
    if (isAudioTracked())
        AudioTracking::trackStop(this);
}

void PlayingAudio::updatePlayingAudio()
{
    if (audioSource->isPlaying())
        followSource();
    const float volume = AudioChannel::calculateVolume(*m_audioInfo, relativeVolume);
    audioSource->volume = m_isStopping ? fadedVolume(volume) : volume;
    setRelativePitch(m_relativePitch);
    fireEvents(elapsedTime());

    // Asked afresh, since fadedVolume may have just stopped the source. A sound that has outrun
    // m_endAfter gets a stop without a fade, which the next update completes.
    if (!audioSource->isPlaying())
        recycle();
    else if (elapsedTime() > m_endAfter && !m_isStopping)
        stop(0);
}

/// Keeps the elapsed time true to the source, whatever its pitch and however often it has looped.
void PlayingAudio::followSource()
{
    const float clipTime = audioSource->time();
    // A clip time that went backwards means the source has wrapped. In a 4 second clip, going from
    // 3.9 to 0.1 counts one loop, and the elapsed time becomes 0.1 + 1 * 4 = 4.1.
    if (lastClipTime > clipTime) {
        m_audioInfo->markPlaying();
        ++timesLooped;
    }
    m_startTime = Time::preciseRealTime() - clipTime - timesLooped * m_audioInfo->clip->length();
    lastClipTime = clipTime;
}

/// Also ends the sound once it has faded out.
float PlayingAudio::fadedVolume(float volume)
{
    const double now = Time::preciseRealTime();
    // Squaring what is left makes the fade steep at first: halfway through, left is 0.5 and the
    // volume a quarter. A duration of 0 gives silence at once.
    const float left = fadeDuration > 0 ? 1 - clamp01(static_cast<float>(now - fadeStartTime) / fadeDuration) : 0;
    const float faded = volume * left * left;
    if (faded < MEANINGFUL_VOLUME_LEVEL) {
        audioSource->stop();
        m_isStopping = false;
        // Puts at least one clip length behind the start, so that events within the first play
        // count as due when updatePlayingAudio fires them next.
        m_startTime = std::min(m_startTime, now - m_audioInfo->clip->length());
    }
    return faded;
}

void PlayingAudio::addListeners(const List<AudioEventListener>& newEventListeners)
{
    if (!m_audioInfo)
        return;
    // The events are copied for the first listener only. Filling the list again for a later one
    // would repeat events that have already fired.
    if (eventListeners.empty() && pendingEvents.empty()) {
        pendingEvents = m_audioInfo->audioEvents;
        pendingEvents.push_back({"start", 0});
        pendingEvents.push_back({"end", m_endAfter});
    }
    eventListeners.append(newEventListeners);
}

void PlayingAudio::removeListeners(const List<AudioEventListener>& deadEventListeners)
{
    for (const AudioEventListener& listener : deadEventListeners)
        eventListeners.remove(listener);
}

void PlayingAudio::fireEvents(float elapsed)
{
    // Events stay pending without listeners, so one added later still gets those that are overdue.
    if (eventListeners.empty())
        return;

    // Each event is taken off first and the listeners are copied, since a callback may change either list or fail.
    for (int i = 0; i < pendingEvents.count();) {
        if (pendingEvents[i].time > elapsed) {
            ++i;
            continue;
        }
        // Taking the event out moves the next one to index i, which is why i does not advance
        // here.
        const AudioEvent event = pendingEvents.takeAt(i);
        for (const AudioEventListener& listener : List(eventListeners)) {
            if (listener.eventType == event.message)
                listener.eventDelegate(event, this);
        }
    }
}

} // namespace casino
