/*
 * Keeps a source's place in its clip by the clock rather than by asking the sound card. The place
 * is a position noted at a moment, the mark, plus the time since then multiplied by the pitch.
 * Whatever changes the pitch or the looping must first move the mark to the present.
 */
#include "platform/sound/SoundSource.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Transform.h"
#include "platform/sound/SoundClip.h"
#include "platform/sound/SoundListener.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <cmath>

namespace platform {

REGISTER_COMPONENT(SoundSource, Component);

void SoundSource::describe(Description<SoundSource>& type)
{
    type.field("volume", &SoundSource::volume)
        .field("pitch", &SoundSource::m_pitch)
        .field("pan", &SoundSource::pan)
        .field("loop", &SoundSource::m_loop)
        .field("spatialBlend", &SoundSource::spatialBlend)
        .field("minDistance", &SoundSource::minDistance)
        .field("maxDistance", &SoundSource::maxDistance);
}

void SoundSource::play(float delay)
{
    if (!clip || !isActiveAndEnabled())
        return;
    // A delay puts the mark in the future; until then the source counts as playing, at position 0.
    mark = Time::preciseRealTime() + std::max(delay, 0.0f);
    positionAtMark = 0;
    playNumber = Engine::system<Sounds>().begin(this);
}

void SoundSource::stop()
{
    playNumber = 0;
}

void SoundSource::onDisable()
{
    stop();
}

bool SoundSource::isDelayed() const
{
    return Time::preciseRealTime() < mark;
}

double SoundSource::secondsPlayed() const
{
    // With 1 s noted at a mark 3 s ago and a pitch of 2, this is 1 + 3 * 2 = 7 s, not wrapped for
    // a loop.
    return positionAtMark + std::max(Time::preciseRealTime() - mark, 0.0) * std::abs(m_pitch);
}

bool SoundSource::isPlaying() const
{
    return playNumber != 0 && clip && (m_loop || secondsPlayed() < clip->length());
}

float SoundSource::time() const
{
    return isPlaying() ? static_cast<float>(std::fmod(secondsPlayed(), clip->length())) : 0;
}

void SoundSource::markPosition()
{
    if (!isPlaying())
        return stop();
    positionAtMark = time();
    // A mark still to come is kept, so a change during the delay does not start the sound early.
    mark = std::max(mark, Time::preciseRealTime());
}

void SoundSource::setPitch(float pitch)
{
    if (pitch == m_pitch)
        return;
    // Notes the place at the old pitch first; otherwise 4 s played at pitch 1 would turn into 8 s
    // at pitch 2.
    markPosition();
    m_pitch = pitch;
}

void SoundSource::setLoop(bool loop)
{
    // A 2 s loop heard for 5 s is noted at 1 s, so once unlooped it plays its last second instead
    // of counting as over.
    markPosition();
    m_loop = loop;
}

float SoundSource::audibleVolume() const
{
    const Ref<SoundListener> listener = SoundListener::current();
    // Without a listener the distance counts as 0.
    const float range = listener ? distance(listener->transform()->position(), transform()->position()) : 0;
    const float lost = unmix(minDistance, maxDistance, range) * clamp01(spatialBlend);
    return mute ? 0 : clamp01(volume) * (1 - lost);
}

} // namespace platform
