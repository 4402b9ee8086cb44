#include "platform/text/Typeface.h"

#include "platform/base/Log.h"
#include "platform/text/Characters.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

/// Measures come back as whole pixels, so they are taken at a size where that loses nothing.
constexpr int measuringSize = 1000;
/// At this density a point is a quarter of a pixel, which gives fractional sizes.
constexpr int quarterPixelDpi = 18;
constexpr int pointsPerPixel = 4;
/// The font library measures a pair that it joins into a ligature too; that is no kerning.
constexpr float largestKerning = 0.15f;

/// Colour glyphs fill a square around the middle of the capitals.
constexpr float pictureLeft = 0.04f;
constexpr float pictureBottom = -0.16f;
constexpr float pictureSide = 1.02f;

constexpr SDL_Color white{255, 255, 255, 255};

/// Takes over a surface that the font library returned.
GlyphBitmap toBitmap(SDL_Surface* surface)
{
    if (!surface)
        return {};
    GlyphBitmap bitmap = GlyphBitmap::blank(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * GlyphBitmap::channels);
    SDL_FreeSurface(surface);
    return bitmap;
}

int toPixels(float measure, float pixelSize)
{
    return static_cast<int>(std::lround(measure * pixelSize));
}

GlyphBitmap drawBox(const Glyph& glyph, float pixelSize)
{
    GlyphBitmap box = GlyphBitmap::blank(toPixels(glyph.right - glyph.left, pixelSize), toPixels(glyph.top, pixelSize));
    box.left = toPixels(glyph.left, pixelSize);
    box.top = box.height;
    std::ranges::fill(box.pixels, 255);
    return box;
}

} // namespace

Typeface& Typeface::open(const std::string& path)
{
    // Never destroyed: glyphs are referred to until the very end, in no known order.
    static auto& typefaces = *new std::map<std::string, Typeface>;
    return typefaces.try_emplace(path, path).first->second;
}

Typeface::Typeface(const std::string& path)
    : path(path)
{
    if (TTF_WasInit() || TTF_Init() == 0)
        measuringFont = TTF_OpenFont(path.c_str(), measuringSize);
    if (!measuringFont) {
        logError("Could not load the font " + path + ": " + TTF_GetError());
        return;
    }
    TTF_SetFontHinting(measuringFont, TTF_HINTING_NONE);
    // A font of ready-made pictures ignores the size asked for.
    holdsPictures = TTF_FontHeight(measuringFont) < measuringSize / 2;
}

bool Typeface::provides(char32_t codePoint) const
{
    return measuringFont && TTF_GlyphIsProvided32(measuringFont, codePoint);
}

float Typeface::capHeight()
{
    return glyph("H").top;
}

const Glyph& Typeface::glyph(std::string_view text)
{
    auto known = glyphs.find(text);
    if (known == glyphs.end())
        known = glyphs.emplace(text, measure(text)).first;
    return known->second;
}

Glyph Typeface::measure(std::string_view text)
{
    Glyph glyph{.typeface = *this, .text = std::string(text)};
    const char32_t codePoint = Characters::firstCodePoint(text);
    if (codePoint < ' ')
        return glyph;

    if (holdsPictures) {
        return {*this, glyph.text, pictureSide + 2 * pictureLeft, pictureLeft, pictureLeft + pictureSide, pictureBottom,
            pictureBottom + pictureSide, true};
    }

    int left = 100, right = 500, bottom = 0, top = 700, advance = 600; // The box of a font that failed to load.
    if (measuringFont)
        TTF_GlyphMetrics32(measuringFont, codePoint, &left, &right, &bottom, &top, &advance);
    constexpr float scale = 1.0f / measuringSize;
    glyph.advance = advance * scale;
    if (codePoint != ' ') {
        glyph.left = left * scale;
        glyph.right = right * scale;
        glyph.bottom = bottom * scale;
        glyph.top = top * scale;
    }
    return glyph;
}

int Typeface::shapedWidth(const std::string& text) const
{
    // The spaces keep overhanging ink out of the measure.
    int width = 0;
    TTF_SizeUTF8(measuringFont, ("  " + text + "  ").c_str(), &width, nullptr);
    return width;
}

float Typeface::kerning(const Glyph& first, const Glyph& second)
{
    if (!measuringFont || holdsPictures || !first.isVisible() || !second.isVisible())
        return 0;

    const auto [entry, isNew] = kernings.try_emplace({&first, &second});
    if (isNew) {
        // The library's own kerning query reads only the legacy table, which newer fonts leave out.
        const int apart = shapedWidth(first.text) + shapedWidth(second.text) - shapedWidth("");
        const float kerning = static_cast<float>(shapedWidth(first.text + second.text) - apart) / measuringSize;
        entry->second = std::abs(kerning) <= largestKerning ? kerning : 0;
    }
    return entry->second;
}

GlyphBitmap Typeface::draw(const Glyph& glyph, float pixelSize)
{
    if (!measuringFont)
        return drawBox(glyph, pixelSize);
    return holdsPictures ? drawPicture(glyph, pixelSize) : drawOutline(glyph, pixelSize);
}

GlyphBitmap Typeface::drawOutline(const Glyph& glyph, float pixelSize)
{
    if (!drawingFont) {
        drawingFont = TTF_OpenFont(path.c_str(), measuringSize);
        if (!drawingFont)
            return drawBox(glyph, pixelSize);
        TTF_SetFontHinting(drawingFont, TTF_HINTING_NONE);
    }
    const int size = std::max(toPixels(pointsPerPixel, pixelSize), pointsPerPixel);
    if (size != drawingSize) {
        TTF_SetFontSizeDPI(drawingFont, size, quarterPixelDpi, quarterPixelDpi);
        drawingSize = size;
    }

    const char32_t codePoint = Characters::firstCodePoint(glyph.text);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(drawingFont, codePoint, &left, nullptr, nullptr, &top, nullptr);
    GlyphBitmap bitmap = toBitmap(TTF_RenderGlyph32_Blended(drawingFont, codePoint, white));
    // The font keeps each glyph it renders, but a glyph is drawn here once for good: setting the hinting again lets
    // those copies go.
    TTF_SetFontHinting(drawingFont, TTF_HINTING_NONE);
    // The surface starts at the pen and the ascent, unless the ink reaches beyond them.
    bitmap.left = std::min(left, 0);
    bitmap.top = std::max(top, TTF_FontAscent(drawingFont));
    return bitmap.trimmed();
}

GlyphBitmap Typeface::drawPicture(const Glyph& glyph, float pixelSize)
{
    const GlyphBitmap& original = picture(glyph);
    const int originalSide = std::max(original.width, original.height);
    const int side = std::max(toPixels(pictureSide, pixelSize), 1);
    GlyphBitmap bitmap = original.framed(originalSide, originalSide).resized(side, side);
    bitmap.left = toPixels(glyph.left, pixelSize);
    bitmap.top = toPixels(glyph.top, pixelSize);
    return bitmap;
}

const GlyphBitmap& Typeface::picture(const Glyph& glyph)
{
    const auto [entry, isNew] = pictures.try_emplace(&glyph);
    entry->second.lastUse = ++pictureUses;
    if (!isNew)
        return entry->second.bitmap;
    if (measuringFont) {
        entry->second.bitmap = toBitmap(TTF_RenderUTF8_Blended(measuringFont, glyph.text.c_str(), white)).trimmed();
        // The font keeps a copy of each glyph it renders, which would hold every picture let go below.
        TTF_SetFontHinting(measuringFont, TTF_HINTING_NONE);
    }
    pictureBytes += entry->second.bitmap.pixels.size();
    while (pictureBytes > pictureBytesLimit) {
        const auto oldest = std::ranges::min_element(
            pictures, {}, [&](const auto& kept) { return kept.first == &glyph ? pictureUses : kept.second.lastUse; });
        if (oldest->first == &glyph)
            break;
        pictureBytes -= oldest->second.bitmap.pixels.size();
        pictures.erase(oldest);
    }
    return entry->second.bitmap;
}

} // namespace platform
