#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutine.h"

namespace casino {

/// Plays the lists of timed sounds that templates give to modules, bonus games and effects.
class AudioListController {
public:
    struct AudioInformation {
        static void describe(Description<AudioInformation>& type);

        /// A generic key or a game's own.
        std::string SOUND_NAME;
        float delay = 0;
        /// Whether the list waits for this sound to end.
        bool isBlockingModule = false;
    };

    struct AudioInformationList {
        static void describe(Description<AudioInformationList>& type);

        int Count() const { return audioInfoList.count(); }

        List<AudioInformation> audioInfoList;
    };

    static bool isAnyOfListBlocking(const AudioInformationList& infos);

    /// Starts every step, and ends when the blocking ones and whatever else `runningCoroutines` holds have ended.
    static Routine playListOfAudioInformation(
        AudioInformationList infos, Shared<List<Shared<RuxoCoroutine>>> runningCoroutines = {});
    static Routine playAudioInformation(AudioInformation info);
};

} // namespace casino
