#pragma once

#include "core/data/Data.h"

namespace casino {

class AudioInfo;
class PlayingAudio;

/// What the developer panel hears of the sound system. The panel (DevGUIMenuAudio) lives above this floor and sets
/// these as the program starts; without it nothing is tracked.
struct AudioTracking {
    static inline bool (*isTrackingOf)() = nullptr;
    static inline void (*logAudioNotFound)(const std::string& key) = nullptr;
    static inline void (*logAudioPlay)(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume,
        float relativePitch, float relativeDelay, float loops) = nullptr;
    static inline void (*logAudioError)(const Shared<AudioInfo>& audioInfo, const std::string& error) = nullptr;
    static inline void (*trackAudioCheck)(const Ref<PlayingAudio>& playingAudio) = nullptr;
    static inline void (*trackAbort)(
        const Ref<PlayingAudio>& playingAudio, const Ref<PlayingAudio>& abortedAudio) = nullptr;
    static inline void (*trackStop)(const Ref<PlayingAudio>& playingAudio) = nullptr;
};

/// Whether the developer panel wants to hear what the sound system does. The hooks above are called only while it
/// does, so each is set.
inline bool isAudioTracked()
{
    return Data::debugMode && AudioTracking::isTrackingOf && AudioTracking::isTrackingOf();
}

/// Tells the developer panel why a sound did not play. The player never hears of it.
inline void trackAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error)
{
    if (isAudioTracked())
        AudioTracking::logAudioError(audioInfo, error);
}

} // namespace casino
