/*
 * Follows one chosen sound from the call that plays it to its stop, abort or natural end, and
 * writes what happens to a log. The sound code reports through the AudioTracking functions at the
 * end, which pass on to the page's statics. logAudioPlay() matches the key and remembers its
 * AudioInfo; the start, stop and abort reports are then compared with that, and audioWatcher()
 * looks for sounds that run out. The logging functions do not test trackAudio themselves:
 * isTracking() offers it to their callers. As the state is static, tracking goes on while the
 * panel is closed.
 */
#include "devtools/DevGUIMenuAudio.h"

#include "app/GameState.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/AudioTracking.h"
#include "media/audio/PlayingAudio.h"
#include "platform/base/Format.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/Time.h"
#include "platform/gui/Gui.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Routine.h"
#include "platform/sound/SoundSource.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Settings.h"
#include "slots/data/SlotGameData.h"

namespace casino {

namespace {

constexpr const char* lastTrackedKey = "lastTrackedAudio";
constexpr float promptWidth = 380;

std::string now()
{
    return formatText("{0}", Time::gameTime());
}

std::string playDuration()
{
    // Counts from the last tracked start, on the same clock as now().
    return TimeSpan::fromSeconds(Time::gameTime() - DevGUIMenuAudio::startTime).toString();
}

std::string positionText(Vec3 position)
{
    return formatText("({0:0.0}, {1:0.0}, {2:0.0})", position.x, position.y, position.z);
}

bool isTracked(const Ref<PlayingAudio>& audio)
{
    // True only while trackedAudioInfo is set, so callers that pass this test may read its keyName
    // without a check of their own.
    return DevGUIMenuAudio::trackedAudioInfo && audio && audio->audioInfo() == DevGUIMenuAudio::trackedAudioInfo;
}

/// The log and the switches outlast a game reset, for the developer who reads them, but not the engine: the next one
/// in the process starts as a new start of the game would.
void forgetTheAudioLog()
{
    DevGUIMenuAudio::audioToTrack = "trigger_symbol";
    // Clearing trackAudio also ends the loop of an audioWatcher() that is still running.
    DevGUIMenuAudio::trackAudio = DevGUIMenuAudio::logAllAudio = DevGUIMenuAudio::trackDelayedAudio = false;
    DevGUIMenuAudio::audioTrackingLog.clear();
    DevGUIMenuAudio::audioTrackingDisplayLog.clear();
    DevGUIMenuAudio::breakOnAudioTrackLogging = DevGUIMenuAudio::breakOnAudioAbort = false;
    DevGUIMenuAudio::breakOnAudioStop = DevGUIMenuAudio::breakOnAudioFail = false;
    DevGUIMenuAudio::trackedAudioInfo = nullptr;
    DevGUIMenuAudio::trackedPlayingAudio = {};
    DevGUIMenuAudio::startTime = 0;
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuAudio);
REGISTER_SHUTDOWN(forgetTheAudioLog);

void DevGUIMenuAudio::logAudioTrackingData(const std::string& data)
{
    audioTrackingLog += data + "\n";
}

void DevGUIMenuAudio::logAudioPlay(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume,
    float relativePitch, float relativeDelay, float loops)
{
    const bool isTrackedKey = audioInfo->keyName == audioToTrack;
    if (!logAllAudio && !isTrackedKey)
        return;
    // Leaves before the sound is remembered below, so a tracked sound played with a delay of 0.5
    // gets no start or stop lines either, unless delayed calls are shown.
    if (relativeDelay > 0 && !trackDelayedAudio)
        return;
    // Other sounds let through by logAllAudio are logged here but not remembered, so their starts,
    // stops and aborts go unreported.
    if (isTrackedKey)
        trackedAudioInfo = audioInfo;

    logAudioTrackingData("Audio Play called " + audioInfo->keyName + " at " + now());
    logAudioTrackingData("Position " + positionText(position));
    logAudioTrackingData(formatText("Relative Volume {0}", relativeVolume));
    logAudioTrackingData(formatText("Relative Pitch {0}", relativePitch));
    logAudioTrackingData(formatText("Relative Delay {0}", relativeDelay));
    logAudioTrackingData(formatText("Loops {0}", loops));
    logAudioTrackingData("Bundle Name " + audioInfo->bundleKey + "\n");
    audioTrackerBreakCheck();
}

void DevGUIMenuAudio::trackAudioCheck(const Ref<PlayingAudio>& playingAudio)
{
    if (!isTracked(playingAudio))
        return;
    // Relies on logAudioPlay() having remembered the sound first. The time set here is the base of
    // the later durations, and the reference kept below is what audioWatcher() polls.
    startTime = Time::gameTime();
    logAudioTrackingData("Audio " + trackedAudioInfo->keyName + " has started at " + now() + "\n");
    trackedPlayingAudio = playingAudio;
}

void DevGUIMenuAudio::trackStop(const Ref<PlayingAudio>& playingAudio)
{
    if (!isTracked(playingAudio))
        return;
    logAudioTrackingData("Audio " + trackedAudioInfo->keyName + " has stopped at " + now());
    logAudioTrackingData("Play Duration : " + playDuration() + " seconds. \n");
    audioTrackerStoppedBreakCheck();
    // Cleared last, since the lines above read its name. Further stops are ignored until
    // logAudioPlay() sets it again.
    trackedAudioInfo = nullptr;
}

void DevGUIMenuAudio::trackAbort(const Ref<PlayingAudio>& playingAudio, const Ref<PlayingAudio>& abortedAudio)
{
    if (!isTracked(abortedAudio))
        return;
    // The sound that caused the abort may be absent or have no AudioInfo; its name is then left
    // blank in the log.
    const Shared<AudioInfo> by = playingAudio ? playingAudio->audioInfo() : nullptr;
    logAudioTrackingData(
        "Audio " + trackedAudioInfo->keyName + " has been aborted by " + (by ? by->keyName : std::string()));
    logAudioTrackingData("Play Duration : " + playDuration() + " seconds.");
    audioTrackerAbortBreakCheck();
    trackedAudioInfo = nullptr;
}

void DevGUIMenuAudio::logAudioNotFound(const std::string& key)
{
    // There is no AudioInfo for a key that was not found, so the key itself is compared.
    if (!logAllAudio && key != audioToTrack)
        return;
    logAudioTrackingData("Tried to play " + key + " but it could not be found with AudioInfo.find.\n");
    audioTrackerFailedToFindAudioBreakCheck(key);
}

void DevGUIMenuAudio::logAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error)
{
    if (!logAllAudio && audioInfo->keyName != audioToTrack)
        return;
    logAudioTrackingData("AUDIO ERROR! : " + audioInfo->keyName + "\n" + error + "\n");
    // Errors share the switch and the warning of sounds that were not found.
    audioTrackerFailedToFindAudioBreakCheck(audioInfo->keyName);
}

void DevGUIMenuAudio::audioTrackerBreakCheck()
{
    // A "break" is a warning in the log; nothing is halted.
    if (breakOnAudioTrackLogging)
        logWarning("Audio Tracker break for " + audioToTrack);
}

void DevGUIMenuAudio::audioTrackerAbortBreakCheck()
{
    if (breakOnAudioAbort)
        logWarning("Audio Tracker break for aborted audio " + audioToTrack);
}

void DevGUIMenuAudio::audioTrackerStoppedBreakCheck()
{
    if (breakOnAudioStop)
        logWarning("Audio Tracker break for stopped audio " + audioToTrack);
}

void DevGUIMenuAudio::audioTrackerFailedToFindAudioBreakCheck(const std::string& key)
{
    if (breakOnAudioFail)
        logWarning("Audio Tracker break for failed audio " + key);
}

Routine DevGUIMenuAudio::audioWatcher()
{
    // Polls once per resumption for a sound that ended by itself, and finishes once tracking is
    // switched off.
    while (trackAudio) {
        const Ref<PlayingAudio> audio = trackedPlayingAudio;
        if (audio && audio->audioInfo() && audio->audioSource && !audio->audioSource->isPlaying()) {
            logAudioTrackingData("Audio " + audio->audioInfo()->keyName + " has reached its end at time " + now());
            logAudioTrackingData("Play Duration : " + playDuration() + " seconds.");
            trackedAudioInfo = nullptr;
            // Both references are dropped so that the end is logged once and not again on each
            // round.
            trackedPlayingAudio = nullptr;
        }
        co_yield nullptr;
    }
}

void DevGUIMenuAudio::setUpTracking()
{
    // Stored before the lookup below may replace it, so that the next session offers the name as
    // it was typed.
    Settings::setString(lastTrackedKey, audioToTrack);
    trackAudio = true;
    // trackAudio has to be true by now, or the routine would end at its first test.
    RoutineRunner::instance()->StartCoroutine(audioWatcher());

    std::optional<std::string> mapKey;
    if (const Shared<SlotGameData> data = GameState::game() ? SlotGameData::find(GameState::gameKey()) : nullptr) {
        // The typed name may be either side of the map. With "trigger_symbol" mapped to "zap",
        // typing "zap" finds "trigger_symbol" here and keeps "zap"; typing "trigger_symbol"
        // matches no value, so the branch below swaps it for "zap". If several entries share a
        // clip, the first one is reported.
        for (const auto& [generic, own] : data->soundMap) {
            if (own == audioToTrack) {
                mapKey = generic;
                break;
            }
        }
        if (!mapKey && data->soundMap.contains(audioToTrack)) {
            mapKey = audioToTrack;
            audioToTrack = data->soundMap.valueOr(audioToTrack);
        }
    }

    // A miss is only noted: tracking goes on, and a later attempt to play the key can still be
    // logged as not found.
    if (!AudioInfo::find(audioToTrack)) {
        logAudioTrackingData(
            "AudioInfo for " + audioToTrack + " could not be found, don't be suprised when it fails to play!\n");
    }
    logAudioTrackingData("Tracking " + audioToTrack);
    logAudioTrackingData(mapKey ? "TWELM ID : " + *mapKey : "TWELM ID NOT FOUND ");
    logAudioTrackingData("\n");
}

void DevGUIMenuAudio::drawGuts()
{
    if (firstDraw) {
        logAudioTrackingData("Tracking Log\n\n\n");
        // Done before the text field is drawn, so that the field opens with the name stored by
        // setUpTracking().
        audioToTrack = Settings::getString(lastTrackedKey);
        firstDraw = false;
    }
    Gui::label("Default Music Key : " + Audio::defaultMusicKey());
    {
        const Gui::Row row;
        Gui::label("Audio asset to track (Enter TWELM ID or the Clip name.)", {.width = promptWidth});
        // An edit made while tracking counts from the next play call, but is neither stored nor
        // looked up in the sound map until tracking is switched off and on.
        audioToTrack = Gui::textField(audioToTrack);
    }

    // Compared with the toggle's result below, so that the setup runs once per switching on;
    // otherwise each pass would start another watcher.
    const bool wasTracking = trackAudio;
    trackAudio = Gui::toggle(trackAudio, "Enable Audio Tracking. This must be enabled for anything to work.");
    breakOnAudioTrackLogging = Gui::toggle(breakOnAudioTrackLogging, "Break on Audio Play for tracked audio");
    breakOnAudioAbort = Gui::toggle(breakOnAudioAbort, "Break on Audio Abort for tracked audio");
    breakOnAudioStop = Gui::toggle(breakOnAudioStop, "Break on Audio Stop for tracked audio");
    breakOnAudioFail = Gui::toggle(breakOnAudioFail, "Break on Audio Error for any audio");
    trackDelayedAudio = Gui::toggle(trackDelayedAudio, "Show audio calls that are delayed");
    logAllAudio = Gui::toggle(logAllAudio, "Log All Audio");

    if (wasTracking && !trackAudio) {
        logAudioTrackingData("Tracking Disabled. \n");
    } else if (!wasTracking && trackAudio && !audioToTrack.empty()) {
        logAudioTrackingData("Tracking enabled!. \n");
        setUpTracking();
    }

    const Ref<PlayingAudio> playing = trackedPlayingAudio;
    // The playing reference can outlast a stop, so it is also checked against the sound now being
    // followed.
    if (playing && isTracked(playing) && playing->isPlaying())
        Gui::label(audioToTrack + formatText(" is playing. Volume : {0}", playing->relativeVolume));
    else
        Gui::label("Tracked audio is not currently playing.");

    {
        const Gui::Row row;
        if (Gui::button("Play Audio")) {
            // Raised so that the test can be heard with the game muted; it is not put back here.
            Sounds::instance().masterVolume = 1;
            Audio::play(audioToTrack, 1, 0, 0, 0);
        }
        // drawLog() below sees the new length and empties the shown copy in the same pass.
        if (Gui::button("Clear Log"))
            audioTrackingLog.clear();
    }
    drawEmailButtonGuts("Email audio log", [] { sendDebugEmail("Audio Log for", audioTrackingLog); });
    drawLog(audioTrackingLog, audioTrackingDisplayLog, logBufferSize);
}

bool AudioTracking::isTracking()
{
    return DevGUIMenuAudio::trackAudio;
}

void AudioTracking::logAudioNotFound(const std::string& key)
{
    DevGUIMenuAudio::logAudioNotFound(key);
}

void AudioTracking::logAudioPlay(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume,
    float relativePitch, float relativeDelay, float loops)
{
    DevGUIMenuAudio::logAudioPlay(audioInfo, position, relativeVolume, relativePitch, relativeDelay, loops);
}

void AudioTracking::logAudioError(const Shared<AudioInfo>& audioInfo, const std::string& error)
{
    DevGUIMenuAudio::logAudioError(audioInfo, error);
}

void AudioTracking::trackAudioCheck(const Ref<PlayingAudio>& playingAudio)
{
    DevGUIMenuAudio::trackAudioCheck(playingAudio);
}

void AudioTracking::trackAbort(const Ref<PlayingAudio>& playingAudio, const Ref<PlayingAudio>& abortedAudio)
{
    DevGUIMenuAudio::trackAbort(playingAudio, abortedAudio);
}

void AudioTracking::trackStop(const Ref<PlayingAudio>& playingAudio)
{
    DevGUIMenuAudio::trackStop(playingAudio);
}

} // namespace casino
