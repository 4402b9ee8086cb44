#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

/// The sound and music steps that the sound and music modules of every kind of round share. Keys are the game's
/// generic keys, turned into the machine's own where said.
struct ModuleAudio {
    /// Once, at once or after `delay`; with `waitForFinish`, ends the clip length of `key` as written after the call.
    static Routine playAudio(std::string key, bool isUsingAudioMapKey, bool waitForFinish, float delay);
    /// The machine's music for `key` starts now; other music stops over `fadeOut` seconds.
    static void switchMusicNow(const std::string& key, float fadeOut);
    /// The machine's music for `key` follows whatever plays now.
    static void followWithMusic(const std::string& key);
    /// Plays the machine's intro for `introKey` once, unless the key is empty.
    static void playIntroMusic(const std::string& introKey);
};

} // namespace casino
