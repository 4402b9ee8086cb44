#pragma once

#include "core/data/Data.h"
#include "devtools/DevGUIMenuAudio.h"

namespace casino {

/// Whether the developer panel wants to hear what the sound system does.
inline bool isAudioTracked()
{
    return Data::debugMode && DevGUIMenuAudio::trackAudio;
}

/// Tells the developer panel why a sound did not play. The player never hears of it.
inline void trackAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error)
{
    if (isAudioTracked())
        DevGUIMenuAudio::logAudioError(audioInfo, error);
}

} // namespace casino
