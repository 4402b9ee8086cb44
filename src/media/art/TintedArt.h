#pragma once

#include "core/Prelude.h"

#include <string_view>

namespace platform {
struct Color;
} // namespace platform

namespace casino {

/// Paints one SVG in the colours of a texture's name, as "art/button#33bb44" names content/art/button.svg in green.
class TintedArt {
public:
    /// The SVG with each placeholder, {1}, {2+30} or {1-40}, replaced by that colour of the list, a share of the way to
    /// white or black. A colour that the list leaves out is the last that it gives.
    static std::string paint(std::string_view svg, const List<platform::Color>& colors);

    /// The colours that follow the picture's name, "#" before each, or nothing if one of them is not a colour.
    static std::optional<List<platform::Color>> colorsOf(const std::string& name);
};

} // namespace casino
