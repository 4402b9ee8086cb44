#pragma once

#include <array>

namespace platform::synth {

inline constexpr int octave = 12;

/// The pitch `step` notes (0 or more) up the pentatonic scale from middle C. Every sound and tune keeps to these
/// notes, so whatever happens to play together is in harmony.
constexpr int pentatonic(int step)
{
    constexpr std::array notes{0, 2, 4, 7, 9};
    constexpr int count = notes.size();
    return notes[step % count] + octave * (step / count);
}

} // namespace platform::synth
