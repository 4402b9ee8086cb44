// The badge of a payout multiplier: the texture "3x_m" is a gold disc that reads "x3", for any whole number. The
// figures are drawn as strokes, so that the badge needs no font.

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cctype>

namespace casino {

using namespace platform;

namespace {

constexpr int pixels = 256;
constexpr int figureWidth = 56;
constexpr int figureHeight = 104;
constexpr int gap = 14;

/// The segments of each figure, as in a seven-segment display: top, upper right, lower right, bottom, lower left,
/// upper left and middle.
constexpr const char* segmentsOf[] = {
    "abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};

// Each segment letter adds its own separate stroke, so the order of letters in the table does not
// matter. The figure indexes that table unchecked and must be a digit, which multiplierBadge tests
// first. At left 133 and top 76, '1' gives "M189 76L189 128M189 128L189 180".
std::string figurePath(char figure, int left, int top)
{
    const int right = left + figureWidth;
    const int middle = top + figureHeight / 2;
    const int bottom = top + figureHeight;
    std::string path;
    for (const char segment : std::string(segmentsOf[figure - '0'])) {
        const auto line = [&](int x1, int y1, int x2, int y2) {
            path += formatText("M{0} {1}L{2} {3}", x1, y1, x2, y2);
        };
        switch (segment) {
        case 'a':
            line(left, top, right, top);
            break;
        case 'b':
            line(right, top, right, middle);
            break;
        case 'c':
            line(right, middle, right, bottom);
            break;
        case 'd':
            line(left, bottom, right, bottom);
            break;
        case 'e':
            line(left, middle, left, bottom);
            break;
        case 'f':
            line(left, top, left, middle);
            break;
        default:
            line(left, middle, right, middle);
            break;
        }
    }
    return path;
}

Shared<Texture> multiplierBadge(const std::string& name)
{
    // The size test turns away a bare "x_m", whose empty figures would pass the digit test below.
    if (!name.ends_with("x_m") || name.size() == 3)
        return nullptr;
    const std::string figures = name.substr(0, name.size() - 3);
    if (!std::ranges::all_of(figures, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return nullptr;

    const int crossWidth = figureHeight / 2;
    // Each figure brings the gap before it, so none trails the last: one figure makes 52 + 70 =
    // 122 units, two make 192.
    const int width = crossWidth + static_cast<int>(figures.size()) * (figureWidth + gap);
    // Shrinks but never enlarges, to fit the width into 186 units, as a whole percentage rounded
    // down: 122 stays at 100, 192 gives 96.
    const int scale100 = std::min(100, 100 * (pixels - 70) / width);
    // These are coordinates before scaling, so the centring uses the canvas divided by the scale:
    // at 96 that is 266 units, and left is (266 - 192) / 2 = 37.
    int left = (pixels * 100 / scale100 - width) / 2;
    const int top = (pixels * 100 / scale100 - figureHeight) / 2;
    // Stands the half-height cross on the figures' baseline.
    const int crossTop = top + figureHeight - crossWidth;
    std::string path =
        formatText("M{0} {1}L{2} {3}M{2} {1}L{0} {3}", left, crossTop, left + crossWidth, crossTop + crossWidth);
    left += crossWidth + gap;
    for (const char figure : figures) {
        path += figurePath(figure, left, top);
        left += figureWidth + gap;
    }
    // The path is drawn twice, dark and then narrower in white, which leaves a dark rim of 7
    // units. The disc lies outside the scaled group and keeps its size.
    const std::string svg = formatText(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)svg"
        R"svg(<circle cx="128" cy="128" r="120" fill="#ffc629" stroke="#8a3f00" stroke-width="10"/>)svg"
        R"svg(<circle cx="128" cy="128" r="98" fill="#ffdd55"/>)svg"
        R"svg(<g transform="scale({1})" fill="none" stroke-linecap="round" stroke-linejoin="round">)svg"
        R"svg(<path d="{2}" stroke="#6b2200" stroke-width="30"/><path d="{2}" stroke="#ffffff" stroke-width="16"/>)svg"
        R"svg(</g></svg>)svg",
        pixels, scale100 / 100.0, path);
    return Texture::fromSvg(svg, {pixels, pixels});
}

} // namespace

REGISTER_TEXTURE_SOURCE(multiplierBadge);

} // namespace casino
