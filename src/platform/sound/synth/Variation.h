#pragma once

#include <cstdint>
#include <string_view>

namespace platform::synth {

/// A stream of choices fixed by a sound's name, so that a name always sounds the same and the game's own random
/// source is left alone.
class Variation {
public:
    explicit Variation(std::string_view name)
    {
        for (const char letter : name)
            state = (state ^ static_cast<uint8_t>(letter)) * 16777619u;
    }

    /// From 0 up to but excluding `count`.
    int below(int count) { return static_cast<int>(next() % static_cast<uint32_t>(count)); }

    /// From -1 to 1.
    float noise() { return static_cast<float>(next()) / 32767.5f - 1; }

private:
    uint32_t next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    }

    uint32_t state = 2166136261u;
};

} // namespace platform::synth
