#pragma once

#include <string_view>

/// The properties of a rich text's material. The underlay is a shadow or glow behind the letters.
namespace platform::TextMaterial {

/// Multiplies the letters' colour.
inline constexpr std::string_view faceColor = "faceColor";
/// Its colours from top to bottom tint each letter.
inline constexpr std::string_view faceTexture = "faceTexture";

/// Keywords are floats that are 0 or 1. An inner underlay is not drawn.
inline constexpr std::string_view underlayOn = "UNDERLAY_ON";
inline constexpr std::string_view underlayInner = "UNDERLAY_INNER";

inline constexpr std::string_view underlayColor = "underlayColor";
inline constexpr std::string_view underlayOffsetX = "underlayOffsetX";
inline constexpr std::string_view underlayOffsetY = "underlayOffsetY";
inline constexpr std::string_view underlayDilate = "underlayDilate";
inline constexpr std::string_view underlaySoftness = "underlaySoftness";

/// What 1 stands for in the last four, in font sizes.
inline constexpr float underlayUnit = 0.12f;

} // namespace platform::TextMaterial
