#pragma once

#include "bonus/modular/WheelGameModule.h"

namespace casino {

/// The base of the wheel modules that play a sound at a phase of the round.
class WheelGameSoundModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameSoundModule>& type);

    Routine playAudio();

    std::string AUDIO_KEY;
    bool isUsingAudioMapKey = true;
    bool waitForFinish = false;
    float DELAY = 0;
};

/// Plays its sound as the wheel round starts.
class WheelGamePlaySoundOnRoundStartModule : public WheelGameSoundModule {
public:
    static void describe(Description<WheelGamePlaySoundOnRoundStartModule>& type) {}

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
};

} // namespace casino
