#include "core/scene/colors/CommonColor.h"

#include "platform/base/Format.h"
#include "platform/math/Scalar.h"

#include <charconv>
#include <cmath>

namespace casino {

Color CommonColor::colorRangeSelect(float value, const List<Color>& colors)
{
    const float place = clamp01(value) * (colors.count() - 1);
    const int below = static_cast<int>(std::floor(place));
    const int above = static_cast<int>(std::ceil(place));
    return mix(colors[below], colors[above], place - below);
}

Color CommonColor::colorFromHex(std::string hex)
{
    constexpr size_t digitsWithoutAlpha = 6;
    constexpr size_t mostDigits = 8;
    if (hex.size() == digitsWithoutAlpha)
        hex = "FF" + hex;

    uint32_t argb = 0;
    const char* end = hex.data() + hex.size();
    const auto [readUpTo, error] = std::from_chars(hex.data(), end, argb, 16);
    if (error != std::errc() || readUpTo != end || hex.size() > mostDigits) {
        logWarning("Invalid hex string for color: " + hex);
        return Color::grey();
    }
    return getColor32FromUint(argb << 8 | argb >> 24).toColor();
}

std::string CommonColor::colorToHex(Pixel color)
{
    return formatText("{0:X2}{1:X2}{2:X2}", color.r, color.g, color.b);
}

std::string CommonColor::colorToHexWithAlpha(Pixel color)
{
    return toText(color.a, "X2") + colorToHex(color);
}

Pixel CommonColor::getColor32FromUint(uint32_t color)
{
    const auto byteAt = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

} // namespace casino
