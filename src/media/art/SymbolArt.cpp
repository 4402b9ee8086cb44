// A symbol is painted from its picture, an emoji or a drawing of the kit, into a square a quarter wider than the
// picture, which leaves room round it for an outline and a shadow. Each look works on the picture's coverage (its
// alpha) and its lightness: a bevel comes from the slope of the softened coverage, lit from the top left, and the
// details inside from the slope of the lightness, so that a symbol recoloured into one hue keeps its drawing.

#include "media/art/SymbolArt.h"

#include "media/art/MachineThemes.h"
#include "media/art/Scenery.h"
#include "media/art/SymbolFrame.h"
#include "media/art/TintedArt.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/text/Emoji.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <vector>

namespace casino {

using namespace platform;

namespace {

constexpr std::string_view PREFIX = "symbols/";
constexpr std::string_view RAISED = "raised";
/// The mark on a treatment that keeps each low symbol's own colours.
constexpr std::string_view OWN = "-own";
/// The side of the picture inside a painted symbol, about the size at which the emoji font holds its pictures.
constexpr int PICTURE = 128;
constexpr int SIDE = SymbolArt::SIDE;
static_assert(SIDE == static_cast<int>(PICTURE * SymbolArt::MARGIN));
/// A painting drawn larger than the reels' is painted at the size it is drawn at, in steps of this many pixels, so
/// that sizes which differ by a few pixels share one painting.
constexpr int SIDE_STEP = 32;
/// One painted smaller, for a lobby tile's poster, in finer steps, from the smallest that keeps its outline.
constexpr int SMALL_SIDE_STEP = 16;
constexpr int SMALLEST_SIDE = 32;

bool isPaintedSide(int side)
{
    if (side > SIDE)
        return side <= SymbolArt::LARGEST_SIDE && side % SIDE_STEP == 0;
    return side < SIDE && side >= SMALLEST_SIDE && side % SMALL_SIDE_STEP == 0;
}

/// The side of the picture inside a painting of `side`.
int pictureSideIn(int side)
{
    return side == SIDE ? PICTURE : static_cast<int>(std::lround(static_cast<float>(side) / SymbolArt::MARGIN));
}

/// A painting's name without the side it asks for, and that side: "symbols/<look>/<picture>@<side>".
std::pair<std::string_view, int> splitSide(std::string_view name)
{
    const size_t mark = name.rfind('@');
    const size_t slash = name.find('/', PREFIX.size());
    if (mark == std::string_view::npos || slash == std::string_view::npos || mark < slash || mark + 1 == name.size())
        return {name, SIDE};
    const std::string_view digits = name.substr(mark + 1);
    if (!std::ranges::all_of(digits, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })
        || digits.size() > 4)
        return {name, SIDE};
    return {name.substr(0, mark), std::stoi(std::string(digits))};
}
/// The light falls from the top left; rows run down.
constexpr float LIGHT_X = 0.6f;
constexpr float LIGHT_Y = 0.8f;

// ---- Colours ----

struct Hsl {
    float h = 0;
    float s = 0;
    float l = 0;
};

Hsl hslOf(Color c)
{
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    Hsl out{0, 0, (high + low) / 2};
    const float range = high - low;
    if (range <= 1e-5f)
        return out;
    out.s = range / (1 - std::abs(2 * out.l - 1));
    if (high == c.r)
        out.h = 60 * std::fmod((c.g - c.b) / range + 6, 6.0f);
    else if (high == c.g)
        out.h = 60 * ((c.b - c.r) / range + 2);
    else
        out.h = 60 * ((c.r - c.g) / range + 4);
    return out;
}

Color colorOf(Hsl hsl)
{
    const float h = std::fmod(std::fmod(hsl.h, 360.0f) + 360, 360.0f);
    const float chroma = (1 - std::abs(2 * hsl.l - 1)) * hsl.s;
    const float x = chroma * (1 - std::abs(std::fmod(h / 60, 2.0f) - 1));
    const float m = hsl.l - chroma / 2;
    const int sector = static_cast<int>(h / 60) % 6;
    const std::array<std::array<float, 3>, 6> parts = {
        {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x}, {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}}};
    return {parts[sector][0] + m, parts[sector][1] + m, parts[sector][2] + m, 1};
}

std::string hexOf(Color c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", Pixel::toByte(c.r), Pixel::toByte(c.g), Pixel::toByte(c.b));
    return text;
}

Color lighter(Color c, float share)
{
    return mix(c, Color::white(), share);
}

Color darker(Color c, float share)
{
    return mix(c, Color::black(), share);
}

float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// ---- Planes of one value a pixel ----

struct Plane {
    int side = SIDE;
    std::vector<float> values = std::vector<float>(static_cast<size_t>(side * side));

    Plane() = default;
    explicit Plane(int side)
        : side(side)
    {
    }

    float& at(int x, int y) { return values[static_cast<size_t>(y * side + x)]; }
    float at(int x, int y) const
    {
        return values[static_cast<size_t>(std::clamp(y, 0, side - 1) * side + std::clamp(x, 0, side - 1))];
    }
};

/// A running mean over a run of 2 * reach + 1 pixels, along the rows and then down the columns.
Plane blurred(const Plane& plane, int reach)
{
    const auto pass = [reach](const Plane& from, bool alongRows) {
        const int side = from.side;
        Plane to(side);
        const float share = 1.0f / static_cast<float>(2 * reach + 1);
        for (int line = 0; line < side; ++line) {
            const auto read = [&](int i) { return alongRows ? from.at(i, line) : from.at(line, i); };
            float sum = 0;
            for (int i = -reach; i <= reach; ++i)
                sum += read(i);
            for (int i = 0; i < side; ++i) {
                (alongRows ? to.at(i, line) : to.at(line, i)) = sum * share;
                sum += read(i + reach + 1) - read(i - reach);
            }
        }
        return to;
    };
    return pass(pass(plane, true), false);
}

/// How far each pixel lies from the picture, in pixels, 0 inside it: two sweeps that carry the distance on from the
/// neighbours already swept, a step across costing 1 and one along a diagonal 1.41.
Plane distanceFrom(const Plane& alpha)
{
    constexpr float FAR = 1e6f;
    constexpr float DIAGONAL = 1.41f;
    const int side = alpha.side;
    Plane distance(side);
    for (int i = 0; i < side * side; ++i)
        distance.values[static_cast<size_t>(i)] = alpha.values[static_cast<size_t>(i)] >= 0.5f ? 0 : FAR;
    const auto carry = [&](int x, int y, int dx, int dy, float cost) {
        const int fromX = x + dx;
        const int fromY = y + dy;
        if (fromX >= 0 && fromY >= 0 && fromX < side && fromY < side)
            distance.at(x, y) = std::min(distance.at(x, y), distance.at(fromX, fromY) + cost);
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            carry(x, y, -1, 0, 1);
            carry(x, y, 0, -1, 1);
            carry(x, y, -1, -1, DIAGONAL);
            carry(x, y, 1, -1, DIAGONAL);
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int x = side - 1; x >= 0; --x) {
            carry(x, y, 1, 0, 1);
            carry(x, y, 0, 1, 1);
            carry(x, y, 1, 1, DIAGONAL);
            carry(x, y, -1, 1, DIAGONAL);
        }
    }
    return distance;
}

/// The picture's coverage grown by `reach` pixels all round, with a smooth edge.
Plane grown(const Plane& alpha, const Plane& distance, float reach)
{
    Plane out(alpha.side);
    for (size_t i = 0; i < out.values.size(); ++i)
        out.values[i] = std::max(alpha.values[i], clamp01(reach + 0.5f - distance.values[i]));
    return out;
}

/// How much a pixel faces the light: the slope of the plane towards the top left, positive where it rises away from
/// the light, as a raised shape's lit edge does.
float facing(const Plane& plane, int x, int y)
{
    // Measured across the reels' painting, so that a larger one is lit alike.
    const float slope = static_cast<float>(plane.side) / SIDE;
    return ((plane.at(x + 1, y) - plane.at(x - 1, y)) * LIGHT_X + (plane.at(x, y + 1) - plane.at(x, y - 1)) * LIGHT_Y)
        * slope;
}

/// A length given in the pixels of the reels' painting, in those of a painting of `side`.
float lengthIn(int side, float length)
{
    return length * static_cast<float>(side) / SIDE;
}

int pixelsIn(int side, float length)
{
    return static_cast<int>(std::lround(lengthIn(side, length)));
}

/// The picture's coverage and lightness, in the middle of the square, and the rows that it covers.
struct Shape {
    int side;
    Image picture;
    Plane alpha;
    Plane lightness;
    Plane distance;
    int top;
    int bottom = 0;

    Shape(const Image& source, int side)
        : side(side)
        , picture(side, side)
        , alpha(side)
        , lightness(side)
        , top(side)
    {
        const int inner = pictureSideIn(side);
        const int margin = (side - inner) / 2;
        picture.draw(
            source.size() == PixelSize{inner, inner} ? source : source.resized({inner, inner}), margin, margin);
        float darkest = 1;
        float lightest = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Color c = picture.at(x, y).toColor();
                alpha.at(x, y) = c.a;
                lightness.at(x, y) = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
                if (c.a > 0.5f) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    darkest = std::min(darkest, lightness.at(x, y));
                    lightest = std::max(lightest, lightness.at(x, y));
                }
            }
        }
        // Stretched over what the picture spans, so that a dark or a pale picture still shades its whole range.
        const float range = std::max(lightest - darkest, 0.2f);
        for (float& value : lightness.values)
            value = clamp01((value - darkest) / range);
        bottom = std::max(bottom, top + 1);
        distance = distanceFrom(alpha);
    }

    /// How far down the picture a row lies, from 0 at its top to 1 at its foot.
    float down(int y) const { return clamp01(static_cast<float>(y - top) / static_cast<float>(bottom - top)); }
};

/// A painting in progress, its colours multiplied by their alpha, so that each layer is laid on without a division.
struct Painting {
    int side = SIDE;
    std::vector<Color> pixels = std::vector<Color>(static_cast<size_t>(side * side), Color::clear());

    explicit Painting(int side)
        : side(side)
    {
    }

    /// Lays `color` over what is there with the given coverage.
    void lay(int x, int y, Color color, float coverage)
    {
        const float a = clamp01(coverage) * color.a;
        if (a <= 0)
            return;
        Color& under = pixels[static_cast<size_t>(y * side + x)];
        const float rest = 1 - a;
        under = {color.r * a + under.r * rest, color.g * a + under.g * rest, color.b * a + under.b * rest,
            a + under.a * rest};
    }

    Image image() const
    {
        Image picture(side, side);
        std::span<Pixel> target = picture.pixels();
        for (size_t i = 0; i < pixels.size(); ++i) {
            const Color c = pixels[i];
            if (c.a > 0)
                target[i] = Pixel::from({c.r / c.a, c.g / c.a, c.b / c.a, c.a});
        }
        return picture;
    }
};

/// A colour picked along a ramp of stops spread evenly from 0 to 1.
Color ramp(std::initializer_list<Color> stops, float at)
{
    const int last = static_cast<int>(stops.size()) - 1;
    const float place = clamp01(at) * static_cast<float>(last);
    const int stop = std::min(static_cast<int>(place), last - 1);
    return mix(std::data(stops)[stop], std::data(stops)[stop + 1], place - static_cast<float>(stop));
}

/// The shadow that a symbol casts on its tile, below and to the right, and its outline.
void castShadowAndOutline(Painting& out, const Plane& outline, Color ink, float offset, float shadow)
{
    const int side = out.side;
    const Plane soft = shadow > 0 ? blurred(outline, pixelsIn(side, 3)) : Plane(side);
    const int down = pixelsIn(side, offset);
    const int across = pixelsIn(side, static_cast<float>(static_cast<int>(offset) / 2));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (shadow > 0)
                out.lay(x, y, Color::black(), soft.at(x - across, y - down) * shadow);
            out.lay(x, y, ink, outline.at(x, y));
        }
    }
}

// ---- The looks ----

/// A shade for each flat facet of a cut stone, the facets fanning out from a point above the picture's middle.
float facetOf(int x, int y, int side)
{
    constexpr int FACETS = 9;
    const float angle = std::atan2(static_cast<float>(y) - side * 0.35f, static_cast<float>(x) - side * 0.5f);
    const int facet = static_cast<int>(std::floor((angle + 3.1416f) / 6.2832f * FACETS)) % FACETS;
    return static_cast<float>((facet * 5) % FACETS) / (FACETS - 1);
}

/// The colour that a picture mostly shows, in the lightness given: what the picture's own tones stand in one for,
/// where a treatment lays one colour round the whole symbol.
Color mainToneOf(const Shape& shape, float lightness)
{
    Color sum{0, 0, 0, 0};
    for (int y = 0; y < shape.side; ++y) {
        for (int x = 0; x < shape.side; ++x) {
            const Color c = shape.picture.at(x, y).toColor();
            sum = sum + Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        }
    }
    if (sum.a <= 0)
        return colorOf({0, 0, lightness});
    const Hsl mean = hslOf({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1});
    return colorOf({mean.h, std::max(mean.s, 0.45f), lightness});
}

/// How light a treatment paints its tones.
float lightnessOf(const std::string& style)
{
    const Shared<const DataNode> table = Resources::data("themes/symbols");
    return table ? (*table)["styles"][style]["lightness"].asFloat(0.55f) : 0.55f;
}

/// A low symbol in its machine's treatment: `tone` is its own colour, `ink` its outline and `edge` the thin line of
/// light round that. Without a tone the symbol keeps its picture's own colours, each in the treatment's `lightness`,
/// for the symbols whose colour says what they are, as a fruit's does.
Image paintLow(const Image& source, const std::string& style, std::optional<Color> given, float lightness, Color ink,
    Color edge, int side)
{
    const Shape shape(source, side);
    const Color tone = given.value_or(mainToneOf(shape, lightness));
    const bool isNeon = style == "neon";
    const Plane soft = blurred(shape.alpha, pixelsIn(side, 2));
    const Plane detail = blurred(shape.lightness, pixelsIn(side, 1));
    const auto grownBy = [&](float reach) { return grown(shape.alpha, shape.distance, lengthIn(side, reach)); };
    Painting out(side);
    if (isNeon) {
        // A tube of light round a lit glass, glowing on the tile.
        const Plane glow = blurred(grownBy(7), pixelsIn(side, 5));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                out.lay(x, y, lighter(tone, 0.1f), glow.at(x, y));
        }
        castShadowAndOutline(out, grownBy(3), lighter(tone, 0.75f), 0, 0);
    } else {
        castShadowAndOutline(out, grownBy(7), edge, 5, 0.55f);
        castShadowAndOutline(out, grownBy(5), ink, 0, 0);
    }

    const int bendReach = pixelsIn(side, 4);
    for (int y = 0; y < side; ++y) {
        const float down = shape.down(y);
        for (int x = 0; x < side; ++x) {
            const float coverage = shape.alpha.at(x, y);
            if (coverage <= 0)
                continue;
            Color base = tone;
            if (!given) {
                const Hsl picture = hslOf(shape.picture.at(x, y).toColor());
                base = colorOf({picture.h, picture.s, lightness});
            }
            const Color deep = darker(base, 0.78f);
            const Color shade = darker(base, 0.45f);
            const Color pale = lighter(base, 0.62f);
            const float bevel = facing(soft, x, y) * 2.2f;
            const float relief = facing(detail, x, y) * 1.6f;
            const float light = shape.lightness.at(x, y);
            Color color;
            if (style == "metal") {
                // Polished metal mirrors a pale sky above a dark horizon just below the middle, and the ground below
                // brightening towards the foot; the curve of its edges bends the horizon.
                const float bend = (soft.at(x, y + bendReach) - soft.at(x, y - bendReach)) * 0.35f;
                const float mirrored = down + bend;
                const float sky = mirrored < 0.52f ? 0.95f - mirrored * 0.9f : 0.05f + (mirrored - 0.52f) * 1.5f;
                const float at = 0.7f * sky + 0.3f * light + bevel * 1.2f + relief;
                color = ramp({deep, shade, base, pale, Color::white()}, at);
            } else if (style == "crystal") {
                // A cut stone: flat facets of the colour, the drawing faint through them, bright where its rim
                // catches the light, with a glint.
                const float at = 0.25f + 0.35f * facetOf(x, y, side) + 0.3f * light + bevel * 1.4f + relief * 0.6f;
                color = ramp({deep, shade, base, pale}, at);
                const float rim = std::max(0.0f, bevel) * (1 - soft.at(x, y)) * 4;
                color = mix(color, Color::white(), clamp01(rim));
            } else if (isNeon) {
                const float at = 0.25f + 0.6f * light + relief;
                color = ramp({deep, shade, base, pale}, at);
            } else if (style == "print") {
                // A print of a few inks, cut in flat steps of lightness.
                const float at = std::floor(clamp01(0.15f + 0.8f * light + bevel * 0.6f) * 3.99f) / 3;
                color = ramp({deep, shade, base, pale}, at);
            } else {
                // Enamel: the colour shaded by the drawing, under a clear gloss over its upper part.
                const float at = 0.3f + 0.45f * light + bevel + relief;
                color = ramp({deep, base, pale}, at);
                const float gloss = clamp01((0.4f - down) * 12) * clamp01((soft.at(x, y) - 0.75f) * 6) * 0.55f;
                color = mix(color, Color::white(), gloss);
            }
            out.lay(x, y, color, coverage);
        }
    }
    return out.image();
}

/// A major, the wild and the rest, in their own colours: a dark outline, a rim of light on the edges that face the
/// light and a shadow on the tile.
Image paintRaised(const Image& source, Color rim, int side)
{
    const Shape shape(source, side);
    const Plane outline = grown(shape.alpha, shape.distance, lengthIn(side, 2));
    const Plane soft = blurred(shape.alpha, pixelsIn(side, 2));
    Painting out(side);
    castShadowAndOutline(out, outline, {0.08f, 0.04f, 0.06f, 0.9f}, 8, 0.6f);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Pixel pixel = shape.picture.at(x, y);
            if (pixel.a == 0)
                continue;
            Color color = pixel.toColor();
            const float edge = std::max(0.0f, facing(soft, x, y)) * (1 - soft.at(x, y)) * 6;
            color = mix(color.withAlpha(1), rim, clamp01(edge) * 0.85f);
            out.lay(x, y, color, pixel.a / 255.0f);
        }
    }
    return out.image();
}

/// The picture that a symbol is painted from, at the size that its painting wants.
std::optional<Image> pictureOf(const std::string& name, int side)
{
    const int inner = pictureSideIn(side);
    const Shared<Texture> texture = Emoji::isSymbol(name) ? Emoji::texture(name, inner) : Texture::tryFind(name);
    if (!texture)
        return std::nullopt;
    Image image = texture->isScalable() ? texture->imageAt({inner, inner}) : texture->image();
    // The canvas keeps its own copy of whatever else draws it.
    texture->releasePixels();
    return image;
}

Shared<Texture> symbolArt(const std::string& sized)
{
    if (!sized.starts_with(PREFIX))
        return nullptr;
    const auto [unsized, side] = splitSide(sized);
    // A painting larger or smaller than the reels' names its side, in whole steps; the reels' names none.
    const bool isSized = unsized.size() != sized.size();
    if (isSized && !isPaintedSide(side))
        return nullptr;
    const std::string name(unsized);
    const size_t slash = name.find('/', PREFIX.size());
    if (slash == std::string::npos)
        return nullptr;
    const std::string look = name.substr(PREFIX.size(), slash - PREFIX.size());
    std::string style = look.substr(0, look.find('#'));
    // "<style>-own#<ink>#<edge>" keeps the picture's own colours in the treatment; "<style>#<tone>#<ink>#<edge>"
    // paints it in one tone.
    const bool isOwn = style.ends_with(OWN);
    if (isOwn)
        style.resize(style.size() - OWN.size());
    const std::string picture = name.substr(slash + 1);
    const std::optional<List<Color>> colors = TintedArt::colorsOf(look);
    const List<std::string> styles = SymbolArt::styles();
    const int colorsWanted = style == RAISED ? 1 : isOwn ? 2 : 3;
    if (!colors || picture.empty() || (style != RAISED && !styles.contains(style)) || (isOwn && style == RAISED)
        || colors->count() < colorsWanted)
        return nullptr;
    const float lightness = lightnessOf(style);
    const Shared<Texture> texture =
        Texture::painted({side, side}, [style, isOwn, lightness, picture, colors = *colors, side] {
            const std::optional<Image> source = pictureOf(picture, side);
            if (!source)
                return Image::placeholder({side, side});
            if (style == RAISED)
                return paintRaised(*source, colors[0], side);
            if (isOwn)
                return paintLow(*source, style, std::nullopt, lightness, colors[0], colors[1], side);
            return paintLow(*source, style, colors[0], lightness, colors[1], colors[2], side);
        });
    texture->repeats = false;
    return texture;
}

/// A painting of the reels' for a place that draws it `drawnSide` pixels across; larger than theirs, it is painted at
/// that size as the kit's templates round it: up to the next step, and the largest from a step below it.
std::string paintedLarger(const std::string& painting, float drawnSide)
{
    if (!painting.starts_with(PREFIX) || drawnSide <= SIDE)
        return painting;
    const float step = static_cast<float>(SIDE_STEP);
    const int largest = SymbolArt::LARGEST_SIDE;
    const int side =
        drawnSide >= largest - step ? largest : static_cast<int>(drawnSide - std::fmod(drawnSide, step) + step);
    return painting + "@" + std::to_string(side);
}

/// An emoji as a text and a theme may both write it, without the mark that asks for its picture.
std::string withoutPresentation(std::string emoji)
{
    constexpr std::string_view PICTURE_MARK = "\uFE0F";
    for (size_t at = emoji.find(PICTURE_MARK); at != std::string::npos; at = emoji.find(PICTURE_MARK, at))
        emoji.erase(at, PICTURE_MARK.size());
    return emoji;
}

/// The paintings of a machine's drawn symbols, by their emoji, for its texts.
class DrawnSymbolPictures : public InlinePictures {
public:
    explicit DrawnSymbolPictures(std::map<std::string, std::string> paintings)
        : paintings(std::move(paintings))
    {
        grows = SymbolArt::MARGIN;
    }

    Shared<Texture> pictureOf(const std::string& character, float pixelSide) const override
    {
        const auto found = paintings.find(withoutPresentation(character));
        if (found == paintings.end())
            return nullptr;
        const std::string& painting = found->second;
        const int shown = static_cast<int>(std::ceil(pixelSide));
        return Texture::tryFind(
            pixelSide > SIDE ? paintedLarger(painting, pixelSide) : SymbolArt::paintingToShrink(painting, shown));
    }

private:
    std::map<std::string, std::string> paintings;
};

// ---- Choosing a machine's look ----

/// The hues of a machine's low symbols, spread round the colour wheel so that each reads apart from the others and
/// none takes the hue of the tile it stands on: from half a step past its background's hue, or, on `turn`, three
/// quarters; in its frame's saturation.
List<Color> tonesOf(const DataNode& theme, const std::string& style, int lows, bool turn)
{
    const Color frame = Color::fromHex(theme["palette"]["frame"].asString("#f2b632")).value_or(Color::white());
    const Color background = Color::fromHex(theme["palette"]["background"].asString("#3b1678")).value_or(frame);
    const float lightness = lightnessOf(style);
    const float saturation = std::clamp(hslOf(frame).s, 0.6f, 0.85f);
    const float step = 360.0f / static_cast<float>(std::max(lows, 1));
    const float first = hslOf(background).h + step * (turn ? 0.75f : 0.5f);
    List<Color> tones;
    for (int i = 0; i < lows; ++i)
        tones.push_back(colorOf({first + step * static_cast<float>(i), saturation, lightness}));
    return tones;
}

/// The pictures of a theme's low symbols, each once: a low symbol's other looks, such as "F6-TW", share its picture.
List<std::string> lowPicturesOf(const DataNode& theme)
{
    List<std::string> pictures;
    for (const auto& [name, icon] : theme["symbols"].members()) {
        if (SymbolArt::isLow(name) && !pictures.contains(icon.asString()))
            pictures.push_back(icon.asString());
    }
    return pictures;
}

int lowsOf(const DataNode& theme)
{
    return lowPicturesOf(theme).count();
}

/// The treatment that a title asks for: the first whose words begin a word of it.
std::optional<std::string> askedBy(const DataNode& theme)
{
    const std::string title = toLower(theme["title"].asString());
    const Shared<const DataNode> table = Resources::data("themes/symbols");
    if (!table)
        return std::nullopt;
    for (const auto& [style, entry] : (*table)["styles"].members()) {
        for (const DataNode& word : entry["words"].items()) {
            if (Scenery::titleHas(title, word.asString()))
                return style;
        }
    }
    return std::nullopt;
}

/// Whether a theme's low symbols keep their pictures' own colours in its treatment (`"symbol_tones": "own"`), as
/// fruit, whose colour says which it is, must: a plum-coloured orange reads as a plum.
bool keepsOwnColours(const DataNode& theme)
{
    return theme["symbol_tones"].asString() == "own";
}

struct Look {
    std::string style;
    bool turn = false;
};

Look firstGuess(const DataNode& theme, const std::string& key, const List<std::string>& styles)
{
    if (const std::string named = theme["symbol_style"].asString(); !named.empty())
        return {named, false};
    const std::string style = askedBy(theme).value_or(
        styles.empty() ? "metal" : styles[static_cast<int>(crc32Of(key) % static_cast<uint32_t>(styles.count()))]);
    return {style, false};
}

/// Worked out once from every machine's record, in the order in which the lobby opens them: each takes the look that
/// its title asks for, unless an earlier machine wears those tones in that treatment already, and then the same hues
/// turned a quarter step, and then the next treatment.
const OrderedMap<std::string, Look>& lookByMachine()
{
    static const OrderedMap<std::string, Look> looks = [] {
        const List<std::string> styles = SymbolArt::styles();
        List<const MachineThemes::Machine*> machines;
        for (const MachineThemes::Machine& machine : MachineThemes::all())
            machines.push_back(&machine);
        std::sort(machines.begin(), machines.end(),
            [](const auto* a, const auto* b) { return std::tie(a->level, a->key) < std::tie(b->level, b->key); });
        std::set<std::string> worn;
        OrderedMap<std::string, Look> all;
        for (const MachineThemes::Machine* machine : machines) {
            const std::string& key = machine->key;
            const DataNode& theme = machine->theme;
            const Look guess = firstGuess(theme, key, styles);
            const int first = std::max(0, static_cast<int>(std::ranges::find(styles, guess.style) - styles.begin()));
            const auto wornAs = [&](const Look& look) {
                std::string seen = look.style;
                // Lows in their own colours look as their pictures do, so two such machines differ by those.
                if (keepsOwnColours(theme)) {
                    seen += OWN;
                    for (const std::string& picture : lowPicturesOf(theme))
                        seen += picture;
                    return seen;
                }
                for (const Color& tone : tonesOf(theme, look.style, lowsOf(theme), look.turn))
                    seen += hexOf(tone);
                return seen;
            };
            Look look = guess;
            if (theme["symbol_style"].asString().empty()) {
                for (int step = 0; step < 2 * styles.count(); ++step) {
                    const Look candidate{styles[(first + step / 2) % styles.count()], step % 2 == 1};
                    if (!worn.contains(wornAs(candidate))) {
                        look = candidate;
                        break;
                    }
                }
            }
            worn.insert(wornAs(look));
            all.set(key, look);
        }
        return all;
    }();
    return looks;
}

} // namespace

REGISTER_TEXTURE_SOURCE(symbolArt);

bool SymbolArt::isLow(const std::string& symbol)
{
    // The low symbols are named F5 to F9 and on; the rest have names of their own.
    return symbol.size() >= 2 && symbol[0] == 'F' && std::isdigit(static_cast<unsigned char>(symbol[1]));
}

List<std::string> SymbolArt::styles()
{
    List<std::string> names;
    if (const Shared<const DataNode> table = Resources::data("themes/symbols")) {
        for (const auto& [style, entry] : (*table)["styles"].members())
            names.push_back(style);
    }
    return names;
}

DataNode SymbolArt::themed(const DataNode& theme, const std::string& key)
{
    DataNode filled = theme;
    Look look;
    if (const Look* known = lookByMachine().find(key))
        look = *known;
    else
        look = firstGuess(theme, key, styles());
    if (filled["symbol_style"].asString().empty())
        filled["symbol_style"] = look.style;
    const std::string style = filled["symbol_style"].asString();
    const List<Color> tones = tonesOf(filled, style, lowsOf(filled), look.turn);
    const Color background =
        Color::fromHex(filled["palette"]["background"].asString("#3b1678")).value_or(Color::black());
    const Color frame = Color::fromHex(filled["palette"]["frame"].asString("#f2b632")).value_or(Color::white());
    const std::string ink = hexOf(darker(background, 0.55f)) + hexOf(lighter(frame, 0.3f));
    const std::string raised = std::string(PREFIX) + std::string(RAISED) + hexOf(lighter(frame, 0.55f)) + "/";
    // A symbol that the theme gives a drawing of (`symbol_drawings`, by the symbol's name) is painted from that
    // drawing, in the same look; its emoji still names it everywhere else, so every place that shows the symbol by
    // its emoji finds the painting of the drawing.
    const DataNode drawnAs = drawingsByPicture(filled);
    const auto drawnOr = [&](const std::string& icon) { return drawnAs[icon].asString(icon); };
    DataNode art = DataNode::object();
    const List<std::string> lows = lowPicturesOf(filled);
    for (int low = 0; low < lows.count(); ++low) {
        const std::string look = keepsOwnColours(filled) ? style + std::string(OWN) : style + hexOf(tones[low]);
        art[lows[low]] = std::string(PREFIX) + look + ink + "/" + drawnOr(lows[low]);
    }
    // A picture that a low symbol shares with a major or a wild is drawn as theirs.
    for (const auto& [name, icon] : filled["symbols"].members()) {
        if (icon.isString() && !icon.asString().empty() && !isLow(name))
            art[icon.asString()] = raised + drawnOr(icon.asString());
    }
    filled["symbol_art"] = art;
    // A prop that stands among the low symbols' paintings without being one of them, as a dish among the ingredients
    // of a bonus, is painted in their look from this prefix and its own picture, so that it has their outline too.
    // A theme without low symbols has no such look.
    if (keepsOwnColours(filled) || !tones.empty())
        filled["low_art"] = std::string(PREFIX)
            + (keepsOwnColours(filled) ? style + std::string(OWN) : style + hexOf(tones[0])) + ink + "/";
    // A prop that shows one of the drawn symbols' emoji keeps it unpainted, but as the machine draws it.
    filled["drawn_art"] = drawnAs;
    return filled;
}

DataNode SymbolArt::drawingsByPicture(const DataNode& theme)
{
    DataNode drawnAs = DataNode::object();
    const DataNode& drawings = theme["symbol_drawings"];
    for (const auto& [name, icon] : theme["symbols"].members()) {
        const std::string drawing = drawings[name].asString();
        // Where two symbols share an emoji, the first one's drawing names it.
        if (!drawing.empty() && icon.isString() && !drawnAs.has(icon.asString()))
            drawnAs[icon.asString()] = drawing;
    }
    return drawnAs;
}

std::string SymbolArt::textureOf(const DataNode& theme, const std::string& symbol)
{
    const std::string icon = theme["symbols"][symbol].asString();
    return theme["symbol_art"][icon].asString(icon);
}

std::string SymbolArt::textureOf(const DataNode& theme, const std::string& symbol, float drawnSide)
{
    return paintedLarger(textureOf(theme, symbol), drawnSide);
}

Shared<const InlinePictures> SymbolArt::inlinePicturesOf(const DataNode& theme)
{
    std::map<std::string, std::string> paintings;
    for (const auto& [name, icon] : theme["symbols"].members()) {
        if (!icon.isString() || theme["symbol_drawings"][name].asString().empty())
            continue;
        if (const std::string painting = theme["symbol_art"][icon.asString()].asString(); painting.starts_with(PREFIX))
            paintings.try_emplace(withoutPresentation(icon.asString()), painting);
    }
    if (paintings.empty())
        return nullptr;
    return makeShared<const DrawnSymbolPictures>(std::move(paintings));
}

Shared<const InlinePictures> SymbolArt::inlinePicturesOfMachine(const std::string& key)
{
    const Shared<const DataNode> record = Resources::dataWithoutKeeping("machines/" + key + "/machine");
    if (!record || !record->get("theme").isObject())
        return nullptr;
    return inlinePicturesOf(SymbolFrame::themed(record->get("theme"), key));
}

void SymbolArt::showPicturesInTexts(const Ref<SceneObject>& root, const Shared<const InlinePictures>& pictures)
{
    if (!root)
        return;
    for (const Ref<RichText>& text : root->componentsInChildren<RichText>(Include::Inactive))
        text->setInlinePictures(pictures);
    for (const Ref<Label>& label : root->componentsInChildren<Label>(Include::Inactive))
        label->setInlinePictures(pictures);
}

std::string SymbolArt::paintingToShrink(const std::string& painting, int shownSide)
{
    const int wanted = 2 * shownSide;
    const int stepped = std::max(SMALLEST_SIDE, (wanted + SMALL_SIDE_STEP - 1) / SMALL_SIDE_STEP * SMALL_SIDE_STEP);
    if (!painting.starts_with(PREFIX) || sideOf(painting) != SIDE || stepped >= SIDE)
        return painting;
    return painting + "@" + std::to_string(stepped);
}

int SymbolArt::sideOf(const std::string& texture)
{
    return texture.starts_with(PREFIX) ? splitSide(texture).second : 0;
}

} // namespace casino
