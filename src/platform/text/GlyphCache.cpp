#include "platform/text/GlyphCache.h"

#include "platform/base/Reset.h"
#include "platform/text/Typeface.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform::GlyphCache {

namespace {

constexpr int pageSide = 1024;
/// With more, the cache starts afresh: most of what it holds by then is from screens long gone.
constexpr int mostPages = 12;
/// Larger text is drawn enlarged.
constexpr float largestPixelSize = 320;
constexpr float largestEffect = 0.3f;
constexpr int stepsPerPixel = 4;

/// The lengths are in steps.
struct Key {
    const Glyph* glyph;
    int size;
    int growth;
    int softness;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const
    {
        return reinterpret_cast<size_t>(key.glyph) + 7919 * (key.size + 2053 * (key.growth + 521 * key.softness));
    }
};

struct Pages {
    std::unordered_map<Key, CachedGlyph, KeyHash> glyphs;
    Shared<Texture> current;
    int count = 0;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

Pages pages;

void forgetGlyphs()
{
    pages = {};
}
REGISTER_SHUTDOWN(forgetGlyphs);

int toSteps(float pixels)
{
    return static_cast<int>(pixels * stepsPerPixel + 0.5f);
}

float toPixels(int steps)
{
    return static_cast<float>(steps) / stepsPerPixel;
}

void startPage()
{
    // Quads of this frame that point at a dropped page keep it alive by their own handles.
    if (pages.count == mostPages)
        forgetGlyphs();
    pages.current = Texture::fromImage(Image(pageSide, pageSide, {255, 255, 255, 0}));
    pages.current->name = "Glyphs";
    pages.current->repeats = false;
    pages.x = pages.y = pages.rowHeight = 0;
    ++pages.count;
}

void makeRoom(int width, int height)
{
    if (pages.x + width > pageSide) {
        pages.y += pages.rowHeight;
        pages.x = pages.rowHeight = 0;
    }
    if (!pages.current || pages.y + height > pageSide)
        startPage();
}

CachedGlyph rasterise(const Key& key)
{
    const float pixelSize = toPixels(key.size);
    GlyphBitmap bitmap = key.glyph->typeface.draw(*key.glyph, pixelSize);
    if (key.growth > 0 || key.softness > 0)
        bitmap = bitmap.grown(toPixels(key.growth), toPixels(key.softness));
    if (bitmap.isEmpty() || std::max(bitmap.width, bitmap.height) + 2 > pageSide)
        return {};

    // A clear pixel all round keeps neighbours apart and lets a turned or scaled edge fade out.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    makeRoom(width, height);
    bitmap.copyTo(pages.current->edit(), pages.x + 1, pages.y + 1);

    const auto scaled = [](int x, int y, int width, int height, float unit) {
        return Rect{x / unit, y / unit, width / unit, height / unit};
    };
    CachedGlyph cached{
        .texture = pages.current,
        .uvArea = scaled(pages.x, pageSide - pages.y - height, width, height, pageSide),
        .area = scaled(bitmap.left - 1, bitmap.top + 1 - height, width, height, pixelSize),
    };
    pages.x += width;
    pages.rowHeight = std::max(pages.rowHeight, height);
    return cached;
}

} // namespace

CachedGlyph find(const Glyph& glyph, float pixelSize, GlyphEffect effect)
{
    if (!(pixelSize >= 1))
        return {};
    pixelSize = std::min(pixelSize, largestPixelSize);
    const Key key{&glyph, toSteps(pixelSize), toSteps(std::clamp(effect.growth, 0.0f, largestEffect) * pixelSize),
        toSteps(std::clamp(effect.softness, 0.0f, largestEffect) * pixelSize)};

    if (const auto known = pages.glyphs.find(key); known != pages.glyphs.end())
        return known->second;
    CachedGlyph cached = rasterise(key);
    pages.glyphs.emplace(key, cached);
    return cached;
}

int pageCount()
{
    return pages.count;
}

} // namespace platform::GlyphCache
