#pragma once

#include "bonus/modular/WheelGameModule.h"

namespace casino {

/// The base of the wheel modules that change the music at a phase of the round.
class WheelGameMusicModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameMusicModule>& type);

    Routine playMusic();

    bool isImmediate = false;
    std::string INTRO_AUDIO_KEY;
    std::string AUDIO_KEY;
    float FADE_OUT = 1;
};

/// Changes the music as the wheel round starts.
class WheelGamePlayMusicOnRoundStartModule : public WheelGameMusicModule {
public:
    static void describe(Description<WheelGamePlayMusicOnRoundStartModule>& type) {}

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
};

/// Changes the music as the wheel starts to turn.
class WheelGamePlayMusicOnSpinModule : public WheelGameMusicModule {
public:
    static void describe(Description<WheelGamePlayMusicOnSpinModule>& type) {}

    bool needsToExecuteOnSpin() override { return true; }
    Routine executeOnSpin() override;
};

/// Changes the music once the wheel's slice has been shown, before the game moves on.
class WheelGamePlayMusicBeforeAdvanceRoundModule : public WheelGameMusicModule {
public:
    static void describe(Description<WheelGamePlayMusicBeforeAdvanceRoundModule>& type) {}

    bool needsToExecuteBeforeAdvanceRound() override { return true; }
    Routine executeBeforeAdvanceRound() override;
};

} // namespace casino
