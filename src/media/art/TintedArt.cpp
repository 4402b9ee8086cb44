// One SVG serves every theme: the texture "art/button#33bb44" is content/art/button.svg painted in that colour.
//
// In the file, {1}, {2} and so on stand for the colours of the name in order, {1+30} for the first one 30 % of the way
// to white, and {1-30} for it 30 % of the way to black. A colour that the name leaves out is the last that it gives.

#include "media/art/TintedArt.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <cmath>

namespace casino {

using namespace platform;

namespace {

std::string toHex(Color color)
{
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
    return formatText("#{0:x2}{1:x2}{2:x2}", byte(color.r), byte(color.g), byte(color.b));
}

Color shade(std::string_view placeholder, const List<Color>& colors)
{
    const Color color = colors[std::clamp(placeholder[0] - '1', 0, colors.count() - 1)];
    const float percent = tryParseFloat(placeholder.substr(1)).value_or(0);
    return mix(color, percent > 0 ? Color::white() : Color::black(), std::abs(percent) / 100);
}

} // namespace

std::string TintedArt::paint(std::string_view svg, const List<Color>& colors)
{
    std::string painted;
    while (true) {
        const size_t open = svg.find('{');
        const size_t close = svg.find('}', open);
        if (close == svg.npos || close == open + 1)
            return painted.append(svg);
        painted.append(svg.substr(0, open)).append(toHex(shade(svg.substr(open + 1, close - open - 1), colors)));
        svg.remove_prefix(close + 1);
    }
}

std::optional<List<Color>> TintedArt::colorsOf(const std::string& name)
{
    const List<std::string> parts = split(name, '#');
    List<Color> colors;
    for (int i = 1; i < parts.count(); ++i) {
        const std::optional<Color> color = Color::fromHex(parts[i]);
        if (!color)
            return std::nullopt;
        colors.push_back(*color);
    }
    return colors;
}

namespace {

Shared<Texture> tintedArt(const std::string& name)
{
    const std::optional<List<Color>> colors = TintedArt::colorsOf(name);
    if (!colors || colors->empty())
        return nullptr;
    const std::optional<std::string> svg = Resources::read(name.substr(0, name.find('#')) + ".svg");
    return svg ? Texture::tryFromBytes(TintedArt::paint(*svg, *colors), name) : nullptr;
}

} // namespace

REGISTER_TEXTURE_SOURCE(tintedArt);

} // namespace casino
