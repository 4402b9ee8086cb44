// The texture "backdrops/hills-dusk-sun-clouds#5c3a1a#7ec850#d7a14b" is the scene of art/scenery/hills.svg in front of
// a dusk sky with a low sun and clouds, in the colours of a machine's background, accent and frame. Each layer is drawn
// here as SVG and painted like the kit's other tinted art, so a backdrop costs its one picture on the canvas and none
// on disk. What is scattered in the air is placed by a generator seeded with the name, so that a look always draws
// the same.
//
// The picture is 960 by 540, drawn at 3640 by 2048 units. Between the top bar and the spin panel a wide screen shows
// it from about x 120 to 840 and y 105 to 410, a 4:3 one from about x 210 to 750; five reels cover about x 240 to 720
// from y 150 down, and the title lies above them. So what tells one sky from another lies in the wings and in the
// corners beside the title, which a 4:3 screen shows too.

#include "media/art/Backdrop.h"
#include "media/art/TintedArt.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <tuple>

namespace casino {

using namespace platform;

namespace {

constexpr std::string_view PREFIX = "backdrops/";
constexpr std::string_view SCENE_MARK = "<!-- scene";
constexpr std::string_view VIGNETTE =
    "<rect x=\"0\" y=\"0\" width=\"960\" height=\"540\" rx=\"0\" fill=\"url(#edge)\"/>";

/// A small, fixed sequence of numbers, so that a look scatters its air the same way every time it is painted.
class Scatter {
public:
    explicit Scatter(uint32_t seed)
        : state(seed | 1)
    {
    }

    /// A number from `low` to `high`.
    float between(float low, float high)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return low + (high - low) * static_cast<float>(state % 10000) / 10000.0f;
    }

    /// A place in the air that the screen shows beside and above the reels: mostly in the wings, some across the top.
    std::pair<float, float> spot()
    {
        if (between(0, 1) < 0.4f)
            return {between(120, 840), between(100, 150)};
        const float x = between(105, 248);
        return {between(0, 1) < 0.5f ? x : 960 - x, between(100, 420)};
    }

private:
    uint32_t state;
};

std::string number(float value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string point(float x, float y)
{
    return number(x) + " " + number(y);
}

// Each sky is a gradient from the top of the picture to its foot in shades of the background ({1}), and some of the
// accent ({2}) or the frame ({3}) near the horizon.
std::string skyOf(const std::string& sky)
{
    std::string stops;
    if (sky == "dusk")
        stops = "<stop offset=\"0\" stop-color=\"{1-65}\"/><stop offset=\"0.42\" stop-color=\"{1-12}\"/>"
                "<stop offset=\"0.74\" stop-color=\"{3-5}\"/><stop offset=\"1\" stop-color=\"{1-60}\"/>";
    else if (sky == "night")
        stops = "<stop offset=\"0\" stop-color=\"{1-85}\"/><stop offset=\"0.6\" stop-color=\"{1-45}\"/>"
                "<stop offset=\"0.85\" stop-color=\"{2-50}\"/><stop offset=\"1\" stop-color=\"{1-70}\"/>";
    else if (sky == "day")
        stops = "<stop offset=\"0\" stop-color=\"{1+4}\"/><stop offset=\"0.5\" stop-color=\"{1+34}\"/>"
                "<stop offset=\"0.8\" stop-color=\"{2+28}\"/><stop offset=\"1\" stop-color=\"{1-45}\"/>";
    else
        stops = "<stop offset=\"0\" stop-color=\"{1-35}\"/><stop offset=\"0.55\" stop-color=\"{1+8}\"/>"
                "<stop offset=\"1\" stop-color=\"{1-55}\"/>";
    std::string svg =
        "<linearGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"540\">" + stops
        + "</linearGradient>\n";
    return svg;
}

/// Where the light stands, which the halo of the sky follows.
std::pair<float, float> sourceOf(const std::string& light)
{
    if (light == "sun")
        return {250, 132};
    if (light == "moon")
        return {712, 130};
    if (light == "aurora")
        return {480, 130};
    if (light == "beams")
        return {480, 200};
    return {480, 300};
}

std::string defsOf(const std::string& sky, const std::string& light)
{
    const auto [x, y] = sourceOf(light);
    const std::string strength = sky == "night" ? "0.3" : "0.5";
    return "<defs>\n" + skyOf(sky) + "<radialGradient id=\"halo\" gradientUnits=\"userSpaceOnUse\" cx=\"" + number(x)
        + "\" cy=\"" + number(y) + "\" r=\"430\"><stop offset=\"0\" stop-color=\"{2}\" stop-opacity=\"" + strength
        + "\"/><stop offset=\"1\" stop-color=\"{2}\" stop-opacity=\"0\"/></radialGradient>\n"
          "<radialGradient id=\"ray\" gradientUnits=\"userSpaceOnUse\" cx=\"480\" cy=\"300\" r=\"620\"><stop "
          "offset=\"0\" stop-color=\"{2+50}\" stop-opacity=\"0.22\"/><stop offset=\"1\" stop-color=\"{2+50}\" "
          "stop-opacity=\"0\"/></radialGradient>\n"
          "<radialGradient id=\"edge\" gradientUnits=\"userSpaceOnUse\" cx=\"480\" cy=\"270\" r=\"600\"><stop "
          "offset=\"0.55\" stop-color=\"#000000\" stop-opacity=\"0\"/><stop offset=\"1\" stop-color=\"#000000\" "
          "stop-opacity=\"0.5\"/></radialGradient>\n"
          "<linearGradient id=\"beam\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"540\" x2=\"0\" y2=\"0\"><stop "
          "offset=\"0\" stop-color=\"{2+60}\" stop-opacity=\"0.34\"/><stop offset=\"1\" stop-color=\"{2+60}\" "
          "stop-opacity=\"0\"/></linearGradient>\n"
          "</defs>\n";
}

/// A night sky's faint field of stars, which every other layer stands in front of.
std::string starField(Scatter& scatter)
{
    std::string svg;
    for (int i = 0; i < 46; ++i) {
        svg += "<circle cx=\"" + number(scatter.between(100, 860)) + "\" cy=\"" + number(scatter.between(95, 420))
            + "\" r=\"" + number(scatter.between(0.8f, 2.2f)) + "\" fill=\"#ffffff\" opacity=\""
            + number(scatter.between(0.25f, 0.8f)) + "\"/>\n";
    }
    return svg;
}

std::string rays()
{
    std::string svg;
    constexpr int COUNT = 18;
    for (int i = 0; i < COUNT; ++i) {
        const float middle = 2 * std::numbers::pi_v<float> * i / COUNT;
        const auto end = [&](float angle) { return point(480 + 900 * std::sin(angle), 300 - 900 * std::cos(angle)); };
        svg +=
            "<path d=\"M480 300 L" + end(middle - 0.08f) + " L" + end(middle + 0.08f) + " Z\" fill=\"url(#ray)\"/>\n";
    }
    return svg;
}

std::string sun()
{
    const auto [x, y] = sourceOf("sun");
    std::string svg;
    for (int i = 0; i < 12; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / 12;
        const auto at = [&](float reach, float turn) {
            return point(x + reach * std::cos(angle + turn), y + reach * std::sin(angle + turn));
        };
        svg += "<path d=\"M" + at(42, -0.1f) + " L" + at(70, 0) + " L" + at(42, 0.1f) + " Z\" fill=\"{3+45}\" "
            + "opacity=\"0.45\"/>\n";
    }
    svg += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"92\" fill=\"{3+55}\" opacity=\"0.1\"/>\n";
    svg += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"48\" fill=\"{3+50}\" opacity=\"0.25\"/>\n";
    svg += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"34\" fill=\"{3+40}\" opacity=\"0.95\"/>\n";
    svg += "<circle cx=\"" + number(x - 9) + "\" cy=\"" + number(y - 9) + "\" r=\"18\" fill=\"{3+75}\" "
        + "opacity=\"0.6\"/>\n";
    return svg;
}

std::string moon()
{
    const auto [x, y] = sourceOf("moon");
    std::string svg;
    svg += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"84\" fill=\"{2+70}\" opacity=\"0.08\"/>\n";
    svg += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"48\" fill=\"{2+70}\" opacity=\"0.14\"/>\n";
    // A crescent: the outer arc of the whole disc and the inner one of a narrower ellipse.
    svg += "<path d=\"M" + point(x, y - 32) + " A32 32 0 1 0 " + point(x, y + 32) + " A22 32 0 1 1 " + point(x, y - 32)
        + " Z\" fill=\"{2+80}\" opacity=\"0.95\"/>\n";
    svg += "<circle cx=\"" + number(x - 18) + "\" cy=\"" + number(y + 8) + "\" r=\"4\" fill=\"{2+50}\" "
        + "opacity=\"0.5\"/>\n";
    svg += "<circle cx=\"" + number(x - 14) + "\" cy=\"" + number(y - 14) + "\" r=\"3\" fill=\"{2+50}\" "
        + "opacity=\"0.45\"/>\n";
    return svg;
}

std::string beams()
{
    std::string svg;
    // Two searchlights at each side of the foot, crossing high over the wings.
    for (const auto& [foot, lean] :
        List<std::pair<float, float>>{{150, 0.32f}, {150, -0.12f}, {810, -0.32f}, {810, 0.12f}}) {
        const auto top = [&](float turn) {
            return point(foot + 620 * std::sin(lean + turn), 540 - 620 * std::cos(lean + turn));
        };
        svg += "<path d=\"M" + point(foot - 6, 545) + " L" + top(-0.07f) + " L" + top(0.07f) + " L"
            + point(foot + 6, 545) + " Z\" fill=\"url(#beam)\"/>\n";
    }
    return svg;
}

std::string aurora()
{
    std::string svg;
    const List<std::pair<std::string, float>> bands = {{"{2+30}", 0.26f}, {"{3+20}", 0.18f}, {"{2+60}", 0.16f}};
    for (int band = 0; band < bands.count(); ++band) {
        const float base = 104 + band * 30.0f;
        const float phase = band * 1.7f;
        std::string top = "M-10 " + number(base);
        std::string bottom;
        for (int x = 0; x <= 980; x += 40) {
            const float wave = std::sin(x / 120.0f + phase) * 22 + std::sin(x / 47.0f + phase) * 6;
            top += " L" + point(static_cast<float>(x), base + wave);
            bottom = " L" + point(static_cast<float>(x), base + wave + 44 + std::sin(x / 90.0f) * 10) + bottom;
        }
        svg += "<path d=\"" + top + bottom + " Z\" fill=\"" + bands[band].first + "\" opacity=\""
            + number(bands[band].second) + "\"/>\n";
    }
    return svg;
}

std::string lightOf(const std::string& light)
{
    if (light == "sun")
        return sun();
    if (light == "moon")
        return moon();
    if (light == "beams")
        return beams();
    if (light == "aurora")
        return aurora();
    return rays();
}

std::string sparkle(float x, float y, float size, float opacity)
{
    const float waist = size * 0.22f;
    return "<path d=\"M" + point(x, y - size) + " L" + point(x + waist, y - waist) + " L" + point(x + size, y) + " L"
        + point(x + waist, y + waist) + " L" + point(x, y + size) + " L" + point(x - waist, y + waist) + " L"
        + point(x - size, y) + " L" + point(x - waist, y - waist) + " Z\" fill=\"#ffffff\" opacity=\"" + number(opacity)
        + "\"/>\n";
}

std::string airOf(const std::string& air, Scatter& scatter)
{
    std::string svg;
    const auto circle = [](float x, float y, float r, const std::string& rest) {
        return "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"" + number(r) + "\" " + rest + "/>\n";
    };
    if (air == "bokeh") {
        for (int i = 0; i < 34; ++i) {
            const auto [x, y] = scatter.spot();
            svg += circle(x, y, scatter.between(6, 34),
                "fill=\"{2+40}\" opacity=\"" + number(scatter.between(0.06f, 0.2f)) + "\"");
        }
    } else if (air == "sparkles") {
        for (int i = 0; i < 30; ++i) {
            const auto [x, y] = scatter.spot();
            svg += sparkle(x, y, scatter.between(4, 11), scatter.between(0.35f, 0.9f));
        }
    } else if (air == "clouds") {
        for (int i = 0; i < 8; ++i) {
            const auto [x, y] = scatter.spot();
            const float size = scatter.between(16, 30);
            svg += "<ellipse cx=\"" + number(x) + "\" cy=\"" + number(y + size * 0.5f) + "\" rx=\""
                + number(size * 2.6f) + "\" ry=\"" + number(size * 0.7f) + "\" fill=\"{1+40}\" opacity=\"0.4\"/>\n";
            for (int puff = 0; puff < 4; ++puff) {
                svg += circle(x + (puff - 1.5f) * size * 0.9f, y - (puff == 1 || puff == 2 ? size * 0.35f : 0),
                    size * (puff == 1 || puff == 2 ? 1.0f : 0.7f), "fill=\"{1+55}\" opacity=\"0.38\"");
            }
        }
    } else if (air == "birds") {
        for (int flock = 0; flock < 4; ++flock) {
            const auto [x, y] = scatter.spot();
            for (int bird = 0; bird < 3; ++bird) {
                const float bx = x + bird * scatter.between(16, 26) - 20;
                const float by = y + std::abs(bird - 1) * 10.0f + scatter.between(-4, 4);
                const float wing = scatter.between(8, 13);
                svg += "<path d=\"M" + point(bx - wing, by - wing * 0.45f) + " Q"
                    + point(bx - wing * 0.5f, by - wing * 0.6f) + " " + point(bx, by) + " Q"
                    + point(bx + wing * 0.5f, by - wing * 0.6f) + " " + point(bx + wing, by - wing * 0.45f)
                    + "\" fill=\"none\" stroke=\"{1-65}\" stroke-width=\"2.4\" "
                    + "stroke-linecap=\"round\" opacity=\"0.8\"/>\n";
            }
        }
    } else if (air == "confetti") {
        const List<std::string> colours = {"{2}", "{3}", "{2+50}", "{3+40}", "{1+60}"};
        for (int i = 0; i < 44; ++i) {
            const auto [x, y] = scatter.spot();
            svg += "<rect x=\"" + number(x - 2.5f) + "\" y=\"" + number(y - 5) + "\" width=\"5\" height=\"10\" fill=\""
                + colours[i % colours.count()] + "\" opacity=\"0.85\" transform=\"rotate("
                + number(scatter.between(0, 180)) + " " + point(x, y) + ")\"/>\n";
        }
    } else if (air == "snow") {
        for (int i = 0; i < 70; ++i) {
            const auto [x, y] = scatter.spot();
            svg += circle(x, y, scatter.between(1.4f, 4.2f),
                "fill=\"#ffffff\" opacity=\"" + number(scatter.between(0.45f, 0.9f)) + "\"");
        }
    } else if (air == "lanterns") {
        for (int i = 0; i < 11; ++i) {
            const auto [x, y] = scatter.spot();
            const float size = scatter.between(0.7f, 1.3f);
            svg += circle(x, y, 24 * size, "fill=\"{3+40}\" opacity=\"0.16\"");
            svg += "<rect x=\"" + number(x - 8 * size) + "\" y=\"" + number(y - 11 * size) + "\" width=\""
                + number(16 * size) + "\" height=\"" + number(22 * size) + "\" rx=\"" + number(6 * size)
                + "\" fill=\"{3+10}\" opacity=\"0.9\"/>\n";
            svg += "<rect x=\"" + number(x - 5 * size) + "\" y=\"" + number(y - 13 * size) + "\" width=\""
                + number(10 * size) + "\" height=\"" + number(3 * size) + "\" fill=\"{3-40}\" opacity=\"0.9\"/>\n";
            svg += circle(x, y, 5 * size, "fill=\"{3+70}\" opacity=\"0.8\"");
        }
    } else if (air == "meteors") {
        // Shooting stars falling to the left, each a bright head at the foot of a tail that fades towards its top.
        for (int i = 0; i < 9; ++i) {
            const auto [x, y] = scatter.spot();
            const float length = scatter.between(40, 78);
            const auto along = [&](float share) {
                return point(x + length * share * 0.82f, y - length * share * 0.57f);
            };
            for (const auto& [share, width, opacity] :
                List<std::tuple<float, float, float>>{{1.0f, 1.2f, 0.22f}, {0.6f, 2.0f, 0.4f}, {0.28f, 2.8f, 0.7f}}) {
                svg += "<path d=\"M" + point(x, y) + " L" + along(share) + "\" stroke=\"{2+60}\" stroke-width=\""
                    + number(width) + "\" stroke-linecap=\"round\" opacity=\"" + number(opacity) + "\"/>\n";
            }
            svg += circle(x, y, scatter.between(2.4f, 3.6f), "fill=\"#ffffff\" opacity=\"0.95\"");
        }
    } else if (air == "petals") {
        for (int i = 0; i < 26; ++i) {
            const auto [x, y] = scatter.spot();
            const float size = scatter.between(4, 9);
            svg += "<ellipse cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" rx=\"" + number(size) + "\" ry=\""
                + number(size * 0.45f) + "\" fill=\"" + (i % 2 ? "{2+35}" : "{2+60}") + "\" opacity=\"0.8\" "
                + "transform=\"rotate(" + number(scatter.between(0, 180)) + " " + point(x, y) + ")\"/>\n";
        }
    }
    return svg;
}

/// The scene's own layers: what its file has after the mark, up to its vignette.
std::optional<std::string> sceneOf(const std::string& scene)
{
    const std::optional<std::string> file = Resources::read("art/scenery/" + scene + ".svg");
    if (!file)
        return std::nullopt;
    const size_t mark = file->find(SCENE_MARK);
    const size_t start = file->find('\n', mark);
    const size_t end = file->rfind(VIGNETTE);
    if (mark == std::string::npos || start == std::string::npos || end == std::string::npos || end < start)
        return std::nullopt;
    return file->substr(start + 1, end - start - 1);
}

Shared<Texture> backdropArt(const std::string& name)
{
    if (!name.starts_with(PREFIX))
        return nullptr;
    const std::string stem = name.substr(PREFIX.size(), name.find('#') - PREFIX.size());
    const List<std::string> parts = split(stem, '-');
    const std::optional<List<Color>> colors = TintedArt::colorsOf(name);
    if (parts.count() < 4 || parts.count() > 5 || !colors || colors->empty())
        return nullptr;
    const std::string &sky = parts[1], &light = parts[2], &air = parts[3];
    const bool mirrored = parts.count() == 5;
    if (!Backdrop::skies().contains(sky) || !Backdrop::lights().contains(light) || !Backdrop::airs().contains(air)
        || (mirrored && parts[4] != "mirrored"))
        return nullptr;
    const std::optional<std::string> scene = sceneOf(parts[0]);
    if (!scene)
        return nullptr;

    Scatter scatter(crc32Of(stem));
    // The light and the scene turn together, so that a low sun stays beside the scene's tallest side.
    const std::string turn = mirrored ? "<g transform=\"matrix(-1 0 0 1 960 0)\">\n" : "<g>\n";
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"960\" height=\"540\" viewBox=\"0 0 960 540\">\n"
        + defsOf(sky, light) + "<rect x=\"0\" y=\"0\" width=\"960\" height=\"540\" fill=\"url(#sky)\"/>\n"
        + (sky == "night" ? starField(scatter) : "") + turn
        + "<rect x=\"0\" y=\"0\" width=\"960\" height=\"540\" fill=\"url(#halo)\"/>\n" + lightOf(light) + "</g>\n"
        + airOf(air, scatter) + turn + *scene + "</g>\n" + std::string(VIGNETTE) + "\n</svg>\n";
    return Texture::tryFromBytes(TintedArt::paint(svg, *colors), name);
}

} // namespace

REGISTER_TEXTURE_SOURCE(backdropArt);

} // namespace casino
