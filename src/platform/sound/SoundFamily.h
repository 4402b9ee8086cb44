#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The kinds of sound that the kit can synthesise.
enum class SoundFamily {
    Chime,
    Click,
    Tick,
    Stop,
    Spin,
    Whoosh,
    Impact,
    Reveal,
    Miss,
    Coin,
    Sparkle,
    Win,
    Fanfare,
    Rollup,
    RollupEnd,
    Anticipation,
    Wheel,
    Voice,
    Music,
    CalmMusic,
};

/// Guesses the family from the words of a name such as "reel_stop" or "BonusBgTiger". Any name has one.
SoundFamily soundFamilyOf(std::string_view soundName);

/// The family's name in content: "click", "rollup_end", "calm_music".
std::string_view soundFamilyName(SoundFamily family);
std::optional<SoundFamily> soundFamilyNamed(std::string_view familyName);

/// The length of every clip of the family, known without synthesising one.
float soundFamilySeconds(SoundFamily family);

} // namespace platform
