#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

class AudioInfo;
class PlayingAudio;

/// The developer panel's log of what the sound system does with one sound, or with all of them.
///
/// The sound system calls the hooks only in debug mode while tracking is on; they work whether the panel is open or
/// not.
class DevGUIMenuAudio : public DevGUIMenu {
public:
    static void logAudioNotFound(const std::string& key);
    static void logAudioPlay(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume,
        float relativePitch, float relativeDelay, float loops);
    static void logAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error);
    static void trackAudioCheck(const Ref<PlayingAudio>& playingAudio);
    static void trackAbort(const Ref<PlayingAudio>& playingAudio, const Ref<PlayingAudio>& abortedAudio);
    static void trackStop(const Ref<PlayingAudio>& playingAudio);

    static void logAudioTrackingData(const std::string& data);
    static Routine audioWatcher();
    void setUpTracking();

    static void audioTrackerBreakCheck();
    static void audioTrackerAbortBreakCheck();
    static void audioTrackerStoppedBreakCheck();
    static void audioTrackerFailedToFindAudioBreakCheck(const std::string& key);

    /// The log and the switches outlast a game reset.
    static void resetStaticClassData() {}

    static inline std::string audioToTrack = "trigger_symbol";
    static inline bool trackAudio = false;
    static inline bool logAllAudio = false;
    static inline std::string audioTrackingLog;
    static inline std::string audioTrackingDisplayLog;
    static inline bool breakOnAudioTrackLogging = false;
    static inline bool breakOnAudioAbort = false;
    static inline bool breakOnAudioStop = false;
    static inline bool breakOnAudioFail = false;
    static inline Shared<AudioInfo> trackedAudioInfo;
    static inline Ref<PlayingAudio> trackedPlayingAudio;
    static inline float startTime = 0;
    static inline bool trackDelayedAudio = false;

protected:
    void drawGuts() override;

private:
    bool firstDraw = true;
    size_t logBufferSize = 0;
};

} // namespace casino
