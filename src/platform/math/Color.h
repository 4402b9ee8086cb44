/*
 * A plain value type for colours, with named constants, channel-wise arithmetic, hex parsing and
 * blending. The operators treat opacity like any other channel and clamp nothing, so results may
 * leave the 0 to 1 range.
 */
#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Its colour channels are black, so a mix from here to white passes through half-opaque grey.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 1, 0, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }

    /// Reads "#rrggbb" or "#rrggbbaa"; the "#" may be left out.
    static std::optional<Color> fromHex(std::string_view text);

    // Replaces the opacity, whereas multiplying by a factor scales all four channels.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Adding two opaque colours gives an opacity of 2; use withAlpha where that matters.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// Interpolates, with t clamped to [0, 1].
Color mix(Color from, Color to, float t);

} // namespace platform
