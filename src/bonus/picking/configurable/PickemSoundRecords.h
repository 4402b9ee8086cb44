#pragma once

#include "bonus/picking/configurable/PickemEnums.h"
#include "core/Prelude.h"

namespace casino {

/// One of a round's scene sounds: on which events of its type it plays, how often and by what chance. The counters
/// change as the round is played and last as long as the game, so a round entered again goes on with them.
struct SoundDefinition {
    static void describe(Description<SoundDefinition>& type);
    using PlayType = PickemPlayType;

    PlayType playType = PlayType::Bad;
    /// Played under its own name, not through the sound map.
    std::string soundName;
    std::string musicName;
    std::string matchName;
    int numTries = 0;
    int numPlays = 0;
    /// Events still to go before it fires; 1 is the next one.
    int counter = 1;
    int maxCounter = 0;
    int frequency = 1;
    int maxFrequency = 0;
    /// 0 counts as 100.
    int percent = 100;
    bool isCollection = false;
    bool shouldResetCollection = false;
    bool shouldCycleCollection = true;
    /// Only the rollup plays a looping sound.
    bool isLooping = false;
    int onlyOnNthPick = 0;
    int onlyOnNthTry = 0;
    int startPlayingOnNthTry = 0;
    int keepPlayingUntilNthTry = 0;
    float delayBeforePlay = 0;
};

struct SoundDefinitions {
    static void describe(Description<SoundDefinitions>& type);

    List<SoundDefinition> sounds;
};

/// Seconds by which a round's reveal sounds are put off.
struct SoundDelaysDefinition {
    static void describe(Description<SoundDelaysDefinition>& type);

    float INTRO_VO_SOUND_DELAY = 0;
    float PICK_PICKED_SOUND_DELAY = 0;
    float REVEAL_SPECIAL1_SOUND_DELAY = 0;
    float REVEAL_SPECIAL2_SOUND_DELAY = 0;
    float REVEAL_SPECIAL1_VO_SOUND_DELAY = 0;
    float REVEAL_SPECIAL2_VO_SOUND_DELAY = 0;
    float REVEAL_CREDITS_SOUND_DELAY = 0;
    float REVEAL_CREDITS_VO_SOUND_DELAY = 0;
    float REVEAL_MULTIPLIER_SOUND_DELAY = 0;
    float REVEAL_MULTIPLIER_VO_SOUND_DELAY = 0;
    float REVEAL_BAD_SOUND_DELAY = 0;
    float REVEAL_BAD_VO_SOUND_DELAY = 0;
    float MULTIPLIER_SPARKLE_TRAIL_TRAVEL_SOUND_DELAY = 0;
    float MULTIPLIER_SPARKLE_TRAIL_ARRIVE_SOUND_DELAY = 0;
    float REVEAL_BAD_SOUND_ROUND_AND_INDEX_DELAY = 0;
};

/// A round's own credits and special sounds, played under their own names in place of the mapped ones.
struct PickSoundOverrides {
    static void describe(Description<PickSoundOverrides>& type);

    bool SHOULD_RESET_CREDITS_SOUND = false;
    std::string CREDITS_SOUND_NAME;
    bool SHOULD_RESET_CREDITS_VO = false;
    std::string CREDITS_VO_NAME;
    bool SHOULD_RESET_SPECIAL1_SOUND = false;
    std::string SPECIAL1_SOUND_NAME;
    bool SHOULD_RESET_SPECIAL1_VO = false;
    std::string SPECIAL1_VO_NAME;
};

} // namespace casino
