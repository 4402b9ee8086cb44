#pragma once

#include "core/Prelude.h"

namespace casino {

class AudioChannel;
class AudioInfo;
class PlayingAudio;

/// How a sound lowers a channel while it plays.
struct AudioDuckInfo {
    Shared<AudioChannel> channel;
    float volume = 0.5f;
    float startDuration = 0;
    float endDuration = 0;
    /// From the end of the sound to the start of the recovery; negative to recover before the sound is over.
    float endOffset = 0;
};

/// A channel whose sounds are faded out when a sound starts.
struct AudioAbortInfo {
    Shared<AudioChannel> channel;
    float fadeDuration = 0.5f;
};

/// The sounds that share a tag, and so are muted, ducked and aborted together.
class AudioChannel {
public:
    static Shared<AudioChannel> findOrCreateChannel(const std::string& key);
    static Shared<AudioChannel> find(const std::string& key);
    static void resetAllChannels();

    /// Works out every channel's ducking from the sounds that play.
    static void updateAudioChannels();
    static float calculateVolume(const AudioInfo& audioInfo, float relativeVolume);
    static bool getIsAborted(const List<Shared<AudioChannel>>& channels);

    explicit AudioChannel(std::string keyName);

    void resetChannel();

    /// While any player is pushed, the channel's sounds are refused.
    void pushAbort(const Ref<PlayingAudio>& playing);
    void popAbort(const Ref<PlayingAudio>& playing) { abortControls.remove(playing); }

    float duckingLevel() const { return m_duckingLevel; }
    bool isAbortBlocked() const { return m_isAbortBlocked; }

    const std::string keyName;
    float volume = 1;

private:
    float m_duckingLevel = 1;
    bool m_isAbortBlocked = false;
    List<Ref<PlayingAudio>> abortControls;
};

} // namespace casino
