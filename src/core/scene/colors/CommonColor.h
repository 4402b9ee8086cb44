#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/render/Pixel.h"

namespace casino {

/// Colours to and from hex text, and other small colour sums.
class CommonColor {
public:
    /// The colours are evenly spaced stops from 0 to 1.
    static Color colorRangeSelect(float value, const List<Color>& colors);

    /// Reads RRGGBB or AARRGGBB. Anything unreadable gives a warning and grey.
    static Color colorFromHex(std::string hex);
    static std::string colorToHex(Pixel color);
    /// Alpha comes first.
    static std::string colorToHexWithAlpha(Pixel color);
    static std::string colorToHex(Color color) { return colorToHex(Pixel::from(color)); }
    static std::string colorToHexWithAlpha(Color color) { return colorToHexWithAlpha(Pixel::from(color)); }

    static bool isColorsEqual(Color color1, Color color2) { return color1 == color2; }
    static Color adjustAlpha(Color color, float alpha) { return color.withAlpha(alpha); }
    /// From 0xRRGGBBAA.
    static Pixel getColor32FromUint(uint32_t color);
};

} // namespace casino
