#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Mono sound, `sampleRate` values to the second.
using Samples = std::vector<int16_t>;

inline constexpr int sampleRate = 32000;

} // namespace platform
