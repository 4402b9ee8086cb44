#pragma once

#include "bonus/modular/PickingGameModule.h"

namespace casino {

/// The base of the picking modules that change the music.
class PickingGameMusicModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameMusicModule>& type);

    Routine playMusic();
    void playIntroMusic();

    bool isImmediate = false;
    std::string INTRO_AUDIO_KEY;
    std::string AUDIO_KEY;
    float FADE_OUT = 1;
};

/// Changes the music as the picking round starts, after a delay.
class PickingGamePlayMusicOnRoundStartModule : public PickingGameMusicModule {
public:
    static void describe(Description<PickingGamePlayMusicOnRoundStartModule>& type);

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;

    float DELAY = 0;
};

/// The base of the picking modules that play a sound at a phase of the round.
class PickingGameSoundModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameSoundModule>& type);

    Routine playAudio();

    std::string AUDIO_KEY;
    bool isUsingAudioMapKey = true;
    bool waitForFinish = false;
    float DELAY = 0;
};

/// Plays its sound as the picking round starts.
class PickingGamePlaySoundOnRoundStartModule : public PickingGameSoundModule {
public:
    static void describe(Description<PickingGamePlaySoundOnRoundStartModule>& type) {}

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
};

/// Plays its sound as the picking round ends, and when the game ends only if told to.
class PickingGamePlaySoundOnRoundEndModule : public PickingGameSoundModule {
public:
    static void describe(Description<PickingGamePlaySoundOnRoundEndModule>& type);

    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override;
    Routine executeOnRoundEnd(bool isEndOfGame) override;

    bool onGameOver = false;
};

/// A voice-over on every so-manieth counted pick.
class PickingGamePlayVOOnPickIntervalModule : public PickingGameModule {
public:
    static void describe(Description<PickingGamePlayVOOnPickIntervalModule>& type);

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override { return true; }
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    bool shouldCount(const ModularChallengeGameOutcomeEntry& entry) const;

    std::string REVEAL_VO_AUDIO = "pickem_credits_vo_pick";
    float REVEAL_VO_DELAY = 0.2f;
    int pickInterval = 0;
    bool countNonCreditPicks = false;
    int runningPickCount = 0;
};

/// Gives the game its own sounds for the count of a win.
class PickingGameRollupSoundModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameRollupSoundModule>& type);

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;

    std::string ROLLUP_AUDIO_KEY;
    std::string ROLLUP_FINISH_AUDIO_KEY;
};

} // namespace casino
