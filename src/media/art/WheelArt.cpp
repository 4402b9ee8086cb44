// The face of a prize wheel, for any number of slices: the texture "wheel/10#ff0000#0000ff" has ten, in those colours
// by turns, with the first at the top and the rest following clockwise. In "wheel/16/4#..." every fourth slice, from
// the first on, is twice as wide.

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/math/Scalar.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace casino {

using namespace platform;

namespace {

constexpr int pixels = 768;
constexpr float faceRadius = 460;
constexpr float bulbRadius = 478;

/// The x and y of a point, clockwise from the top.
std::pair<long, long> pointAt(float degrees, float radius)
{
    const float angle = degrees * radiansPerDegree;
    return {std::lround(500 + radius * std::sin(angle)), std::lround(500 - radius * std::cos(angle))};
}

std::string wedge(float from, float to, const std::string& color)
{
    const auto [x1, y1] = pointAt(from, faceRadius);
    const auto [x2, y2] = pointAt(to, faceRadius);
    return formatText(
        R"(<path d="M500 500 L{0} {1} A460 460 0 0 1 {2} {3} Z" fill="#{4}" stroke="#ffe27a" stroke-width="6"/>)", x1,
        y1, x2, y2, color);
}

std::string bulb(float degrees)
{
    const auto [x, y] = pointAt(degrees, bulbRadius);
    return formatText(R"(<circle cx="{0}" cy="{1}" r="12" fill="#fffbe0" stroke="#a8640a" stroke-width="3"/>)", x, y);
}

Shared<Texture> wheelArt(const std::string& name)
{
    const List<std::string> parts = split(name, '#');
    const List<std::string> shape = split(parts[0], '/');
    if (parts.count() < 2 || shape.count() < 2 || shape[0] != "wheel")
        return nullptr;
    const int count = tryParseInt(shape[1]).value_or(0);
    const int wideEvery = shape.hasIndex(2) ? tryParseInt(shape[2]).value_or(0) : 0;
    if (count < 2)
        return nullptr;

    const auto unitsOf = [wideEvery](int slice) { return wideEvery > 0 && slice % wideEvery == 0 ? 2.0f : 1.0f; };
    float units = 0;
    for (int slice = 0; slice < count; ++slice)
        units += unitsOf(slice);

    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000" viewBox="0 0 1000 1000">
        <circle cx="500" cy="500" r="496" fill="#f0ad26" stroke="#7a4300" stroke-width="6"/>)";
    float edge = -unitsOf(0) * 180 / units;
    for (int slice = 0; slice < count; ++slice) {
        const float next = edge + unitsOf(slice) * 360 / units;
        svg += wedge(edge, next, parts[1 + slice % (parts.count() - 1)]) + bulb(edge) + bulb((edge + next) / 2);
        edge = next;
    }
    svg +=
        R"(<circle cx="500" cy="500" r="448" fill="none" stroke="#000000" stroke-opacity="0.22" stroke-width="18"/></svg>)";
    return Texture::fromSvg(svg, {pixels, pixels});
}

} // namespace

REGISTER_TEXTURE_SOURCE(wheelArt);

} // namespace casino
