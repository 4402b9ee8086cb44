#pragma once

#include "core/data/Data.h"
#include "platform/math/Vector.h"

namespace casino {

class AudioInfo;
class PlayingAudio;

/// What the developer panel hears of the sound system. The panel (DevGUIMenuAudio) lives above this floor and defines
/// these (devtools/DevGUIMenuAudio.cpp), so a program without it does not link.
struct AudioTracking {
    static bool isTracking();
    static void logAudioNotFound(const std::string& key);
    static void logAudioPlay(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume,
        float relativePitch, float relativeDelay, float loops);
    static void logAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error);
    static void trackAudioCheck(const Ref<PlayingAudio>& playingAudio);
    static void trackAbort(const Ref<PlayingAudio>& playingAudio, const Ref<PlayingAudio>& abortedAudio);
    static void trackStop(const Ref<PlayingAudio>& playingAudio);
};

/// Whether the developer panel wants to hear what the sound system does. The calls above are made only while it does.
inline bool isAudioTracked()
{
    return Data::debugMode && AudioTracking::isTracking();
}

/// Tells the developer panel why a sound did not play. The player never hears of it.
inline void trackAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error)
{
    if (isAudioTracked())
        AudioTracking::logAudioError(audioInfo, error);
}

} // namespace casino
