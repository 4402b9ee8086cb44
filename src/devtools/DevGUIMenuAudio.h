#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"

namespace casino {

class AudioInfo;
class PlayingAudio;

/// The developer panel's log of what the sound system does.
class DevGUIMenuAudio {
public:
    // TODO(devtools): the page, which switches tracking on and keeps the log that these write to.
    static inline bool trackAudio = false;

    static void logAudioNotFound(const std::string& key) {}
    static void logAudioPlay(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume,
        float relativePitch, float relativeDelay, float loops)
    {
    }
    static void logAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error) {}
    static void trackAudioCheck(const Ref<PlayingAudio>& playingAudio) {}
    static void trackAbort(const Ref<PlayingAudio>& playingAudio, const Ref<PlayingAudio>& abortedAudio) {}
    static void trackStop(const Ref<PlayingAudio>& playingAudio) {}
};

} // namespace casino
