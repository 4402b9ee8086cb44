/*
 * Plays lists of timed sounds as coroutines. Each entry gets a coroutine of its own that waits out
 * its delay, maps its key, plays the sound and waits for the clip's length, while the list's
 * routine waits only for the blocking ones.
 */
#include "media/audio/AudioListController.h"

#include "core/Common.h"
#include "media/audio/Audio.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

void AudioListController::AudioInformation::describe(Description<AudioInformation>& type)
{
    type.field("SOUND_NAME", &AudioInformation::SOUND_NAME)
        .field("delay", &AudioInformation::delay)
        .field("isBlockingModule", &AudioInformation::isBlockingModule);
}

void AudioListController::AudioInformationList::describe(Description<AudioInformationList>& type)
{
    type.field("audioInfoList", &AudioInformationList::audioInfoList);
}

bool AudioListController::isAnyOfListBlocking(const AudioInformationList& infos)
{
    return std::ranges::any_of(infos.audioInfoList, &AudioInformation::isBlockingModule);
}

Routine AudioListController::playListOfAudioInformation(
    AudioInformationList infos, Shared<List<Shared<RuxoCoroutine>>> runningCoroutines)
{
    if (!runningCoroutines)
        runningCoroutines = makeShared<List<Shared<RuxoCoroutine>>>();

    for (const AudioInformation& info : infos.audioInfoList) {
        // The step is not yielded on, so each delay counts from the start of the list: delays of 1
        // and 3 play at 1 and 3 seconds, not at 1 and 4.
        const auto step = RoutineRunner::instance()->StartCoroutine(playAudioInformation(info));
        if (info.isBlockingModule)
            runningCoroutines->push_back(step);
    }
    co_yield RoutineRunner::instance()->StartCoroutine(Common::waitForCoroutinesToEnd(runningCoroutines));
}

Routine AudioListController::playAudioInformation(AudioInformation info)
{
    if (info.SOUND_NAME.empty())
        co_return;
    co_yield RuxoWaitForSeconds(info.delay);

    // Asked before the play, which moves a playlist on to its next track.
    const std::string key = Audio::tryConvertSoundKeyToMappedValue(info.SOUND_NAME);
    const float length = Audio::getAudioClipLength(key);
    Audio::play(key);
    // The result of play is not looked at, so a refused sound still holds up a blocking list for
    // the clip's length.
    co_yield RuxoWaitForSeconds(length);
}

} // namespace casino
