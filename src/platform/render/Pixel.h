/*
 * Converts colours between floats and bytes, clamping on the way in.
 */
#pragma once

#include "platform/math/Color.h"

#include <cstdint>

namespace platform {

/// A colour as four bytes, with straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr Pixel from(Color color)
    {
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }
    static constexpr uint8_t toByte(float value)
    {
        // Adding a half rounds to nearest: 0.5 becomes 128. Limits are tested before the cast,
        // since an out-of-range float has no defined byte value.
        return value >= 1 ? 255 : static_cast<uint8_t>(value > 0 ? value * 255 + 0.5f : 0);
    }

    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

} // namespace platform
