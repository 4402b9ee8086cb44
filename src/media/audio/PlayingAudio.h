#pragma once

#include "media/audio/AudioEvent.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class SoundSource;
}

namespace casino {

class AudioInfo;

/// One pooled player: it follows a sound through its loops and fade-out, tells listeners of its events, and frees
/// itself when the sound is over. Its times are real time.
class PlayingAudio : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PlayingAudio>& type);

    void initForPool(int id);
    void setupPlay(const Shared<AudioInfo>& audioInfo, float relativeVolume, float relativePitch, float loops);
    void updatePlayingAudio();
    /// Fires every event still pending, "end" included, and frees the player.
    void recycle();

    /// Starts a fade-out. The player is in use until that is over.
    void stop(float fadeDuration = 0);

    /// For example `sound->addListeners({{"end", {this, &Bonus::voiceEnded}}})`.
    void addListeners(const List<AudioEventListener>& newEventListeners);
    void removeListeners(const List<AudioEventListener>& deadEventListeners);
    void fireEvents(float elapsed);

    int id() const { return m_id; }
    /// Grows with every play, which tells a sound from a later one on the same player.
    int playCount() const { return m_playCount; }
    bool isPlaying() const { return m_isPlaying; }
    bool isStopping() const { return m_isStopping; }
    /// None while the player is free.
    Shared<AudioInfo> audioInfo() const { return m_audioInfo; }
    float delay() const { return m_delay; }
    double startTime() const { return m_startTime; }
    float endAfter() const { return m_endAfter; }
    float elapsedTime() const;

    float relativePitch() const { return m_relativePitch; }
    void setRelativePitch(float relativePitch);

    Ref<SoundSource> audioSource;
    float relativeVolume = 1;

private:
    void resetSource();
    void followSource();
    float fadedVolume(float volume);

    int m_id = 0;
    int m_playCount = 0;
    bool m_isPlaying = false;
    bool m_isStopping = false;
    Shared<AudioInfo> m_audioInfo;
    float m_relativePitch = 0;
    float m_delay = 0;
    double m_startTime = 0;
    float m_endAfter = 0;
    float timesLooped = 0;
    float lastClipTime = -1;
    double fadeStartTime = 0;
    float fadeDuration = 0;
    List<AudioEvent> pendingEvents;
    List<AudioEventListener> eventListeners;
};

} // namespace casino
