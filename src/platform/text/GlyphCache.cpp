#include "platform/text/GlyphCache.h"

#include "platform/base/Reset.h"
#include "platform/engine/System.h"
#include "platform/engine/Time.h"
#include "platform/text/Typeface.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::GlyphCache {

namespace {

/// Few screens draw more than a few emoji from pages, and a software canvas takes memory for every row that a page
/// crosses, whatever it holds: the two pages of 1,024 a side that a pay table's words filled a little took 12 MiB
/// there, and the coloured one 4 MiB more of the heap while its picture was painted. Pages of 512 take a third of that,
/// and still hold the largest glyph.
constexpr int pageSide = 512;
/// A page that no text has drawn from for this long is let go: what it holds is from screens and celebrations that
/// are over, and drawing one of its glyphs again rasterises it on the newest page.
constexpr int framesBeforeRelease = 600;
/// With more, all in use at once, the cache starts afresh: as many glyphs as twelve pages of 1,024 held.
constexpr int mostPages = 48;
/// From this many pages on, an older page of which texts draw less than this share in any frame of a second is let go.
constexpr int pagesBeforeCompaction = 3;
constexpr int smallestDrawnShare = 4;
constexpr int framesBetweenCompactions = 60;
/// Larger text is drawn enlarged.
constexpr float largestPixelSize = 320;
constexpr float largestEffect = 0.3f;
constexpr int stepsPerPixel = 4;
/// Up to this size a glyph is rasterised at the size that it is drawn at, to a quarter of a pixel. Beyond it, at the
/// next of a few sizes, each this much larger than the one before, and drawn a little smaller: a title whose size
/// pulses or grows then draws from a handful of rasters rather than a new one at every frame.
constexpr float largestExactSize = 48;
constexpr int sizesPerOctave = 16;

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

/// Glyphs drawn in colour, as emoji are, lie on pages of their own. The others are white, and their pages keep one
/// channel, their coverage, which is made a picture only for uploading.
enum class Kind { Coverage, Colored };

/// A glyph's place on a coloured page.
struct Placed {
    Key key;
    int x = 0;
    int y = 0;
};

struct Page {
    Kind kind = Kind::Coverage;
    Shared<Texture> texture;
    /// The pixels of a coverage page, which its texture paints from.
    std::shared_ptr<std::vector<uint8_t>> coverage;
    /// The glyphs of a coloured page. Its picture is painted from them for uploading and let go after, so that the
    /// upload is the one copy of its pixels.
    std::shared_ptr<std::vector<Placed>> placed;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    int lastDrawnFrame = 0;
    /// Pixels of its glyphs that texts drew in this frame, and the most in any frame since the last look.
    long drawnArea = 0;
    long mostDrawnArea = 0;
};

struct Pages {
    std::unordered_map<Key, CachedGlyph, KeyHash> glyphs;
    /// The last of each kind is filled.
    List<Page> pages;
    int checkedFrame = -1;
};

Pages pages;

void forgetGlyphs()
{
    pages = {};
}
REGISTER_SHUTDOWN(forgetGlyphs);

Page* newestOf(Kind kind)
{
    for (int i = pages.pages.count(); i-- > 0;) {
        if (pages.pages[i].kind == kind)
            return &pages.pages[i];
    }
    return nullptr;
}

/// A picture font draws in colour, unless the glyph is grown into a silhouette.
Kind kindOf(const Key& key)
{
    const bool isGrown = key.growth > 0 || key.softness > 0;
    return key.glyph->hasOwnColors && !isGrown ? Kind::Colored : Kind::Coverage;
}

void noteDrawn(const Shared<Texture>& texture, long area)
{
    for (Page& page : pages.pages) {
        if (page.texture == texture) {
            page.lastDrawnFrame = Time::frameCount();
            page.drawnArea += area;
        }
    }
}

long areaOf(const CachedGlyph& glyph)
{
    return std::lround(glyph.uvArea.width * glyph.uvArea.height * pageSide * pageSide);
}

void dropPages(const auto& isDropped)
{
    std::erase_if(pages.glyphs, [&](const auto& entry) {
        const auto page = std::ranges::find(pages.pages, entry.second.texture, &Page::texture);
        return page != pages.pages.end() && isDropped(*page);
    });
    std::erase_if(pages.pages, isDropped);
}

/// An older page of which texts draw only a little is let go, and what they still draw from it is rasterised again on
/// the newest page; otherwise a few long-lived labels would keep every page that was ever filled.
void compact(int frame)
{
    for (Page& page : pages.pages)
        page.mostDrawnArea = std::max(page.mostDrawnArea, std::exchange(page.drawnArea, 0));
    if (frame % framesBetweenCompactions != 0)
        return;
    if (pages.pages.count() >= pagesBeforeCompaction) {
        dropPages([&](const Page& page) {
            return &page != newestOf(page.kind) && page.mostDrawnArea < pageSide * pageSide / smallestDrawnShare;
        });
    }
    for (Page& page : pages.pages)
        page.mostDrawnArea = 0;
}

/// Once a frame, lets go of the pages that nothing has drawn from for a while, the one being filled too. Quads of this
/// frame that point at a dropped page keep it alive by their own handles.
void releaseIdlePages()
{
    const int frame = Time::frameCount();
    if (std::exchange(pages.checkedFrame, frame) == frame)
        return;
    compact(frame);
    const auto isIdle = [frame](const Page& page) { return frame - page.lastDrawnFrame > framesBeforeRelease; };
    if (std::ranges::any_of(pages.pages, isIdle))
        dropPages(isIdle);
}

/// Looks for idle pages at the end of every frame, not only in frames that draw text from them: once the screens that
/// drew from the cache are gone, nothing else would let their pages go.
class IdleGlyphPages final : public System {
public:
    void endFrame() override { releaseIdlePages(); }
};

int toSteps(float pixels)
{
    return static_cast<int>(pixels * stepsPerPixel + 0.5f);
}

float toPixels(int steps)
{
    return static_cast<float>(steps) / stepsPerPixel;
}

GlyphBitmap bitmapOf(const Key& key)
{
    GlyphBitmap bitmap = key.glyph->typeface.draw(*key.glyph, toPixels(key.size));
    if (key.growth > 0 || key.softness > 0)
        bitmap = bitmap.grown(toPixels(key.growth), toPixels(key.softness));
    return bitmap;
}

Image paintColored(const std::vector<Placed>& placed)
{
    Image picture(pageSide, pageSide, {255, 255, 255, 0});
    for (const Placed& glyph : placed)
        bitmapOf(glyph.key).copyTo(picture, glyph.x, glyph.y);
    return picture;
}

Page& startPage(Kind kind)
{
    if (pages.pages.count() == mostPages)
        forgetGlyphs();
    Page page{.kind = kind, .lastDrawnFrame = Time::frameCount()};
    if (kind == Kind::Coverage) {
        page.coverage = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(pageSide) * pageSide);
        page.texture = Texture::fromCoverage({pageSide, pageSide}, page.coverage);
    } else {
        page.placed = std::make_shared<std::vector<Placed>>();
        page.texture = Texture::painted({pageSide, pageSide}, [placed = page.placed] { return paintColored(*placed); });
    }
    page.texture->name = "Glyphs";
    page.texture->repeats = false;
    return pages.pages.emplace_back(std::move(page));
}

Page& makeRoom(Kind kind, int width, int height)
{
    Page* page = newestOf(kind);
    if (page && page->x + width > pageSide) {
        page->y += page->rowHeight;
        page->x = page->rowHeight = 0;
    }
    if (!page || page->y + height > pageSide)
        page = &startPage(kind);
    return *page;
}

void copyInto(Page& page, const Key& key, const GlyphBitmap& bitmap, int x, int y)
{
    if (!page.coverage) {
        page.placed->push_back({key, x, y});
        page.texture->repaint();
        return;
    }
    for (int row = 0; row < bitmap.height; ++row) {
        const uint8_t* from = bitmap.at(0, row);
        uint8_t* to = page.coverage->data() + static_cast<ptrdiff_t>(y + row) * pageSide + x;
        for (int column = 0; column < bitmap.width; ++column, from += GlyphBitmap::channels)
            to[column] = from[GlyphBitmap::channels - 1];
    }
    page.texture->repaint();
}

CachedGlyph rasterise(const Key& key)
{
    const float pixelSize = toPixels(key.size);
    const GlyphBitmap bitmap = bitmapOf(key);
    if (bitmap.isEmpty() || std::max(bitmap.width, bitmap.height) + 2 > pageSide)
        return {};

    // A clear pixel all round keeps neighbours apart and lets a turned or scaled edge fade out.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    Page& page = makeRoom(kindOf(key), width, height);
    copyInto(page, key, bitmap, page.x + 1, page.y + 1);

    const auto scaled = [](int x, int y, int width, int height, float unit) {
        return Rect{x / unit, y / unit, width / unit, height / unit};
    };
    CachedGlyph cached{
        .texture = page.texture,
        .uvArea = scaled(page.x, pageSide - page.y - height, width, height, pageSide),
        .area = scaled(bitmap.left - 1, bitmap.top + 1 - height, width, height, pixelSize),
    };
    page.x += width;
    page.rowHeight = std::max(page.rowHeight, height);
    return cached;
}

float rasterSize(float pixelSize)
{
    if (pixelSize <= largestExactSize)
        return pixelSize;
    // Slightly above a size of the ladder, as floating point may leave it, is that size.
    const float step = std::ceil(sizesPerOctave * std::log2(pixelSize / largestExactSize) - 1e-3f);
    return std::min(largestPixelSize, largestExactSize * std::exp2(step / sizesPerOctave));
}

} // namespace

REGISTER_SYSTEM(IdleGlyphPages);

CachedGlyph find(const Glyph& glyph, float pixelSize, GlyphEffect effect, bool onNewestPage)
{
    if (!(pixelSize >= 1))
        return {};
    pixelSize = rasterSize(std::min(pixelSize, largestPixelSize));
    const Key key{&glyph, toSteps(pixelSize), toSteps(std::clamp(effect.growth, 0.0f, largestEffect) * pixelSize),
        toSteps(std::clamp(effect.softness, 0.0f, largestEffect) * pixelSize)};

    releaseIdlePages();
    const auto known = pages.glyphs.find(key);
    const Page* newest = newestOf(kindOf(key));
    const bool isOnNewest =
        known != pages.glyphs.end() && (!known->second.texture || (newest && known->second.texture == newest->texture));
    if (known != pages.glyphs.end() && (!onNewestPage || isOnNewest)) {
        noteDrawn(known->second.texture, areaOf(known->second));
        return known->second;
    }
    CachedGlyph cached = rasterise(key);
    noteDrawn(cached.texture, areaOf(cached));
    pages.glyphs.insert_or_assign(key, cached);
    return cached;
}

int pageCount()
{
    return pages.pages.count();
}

bool redraws(const Shared<Texture>& page, long area)
{
    releaseIdlePages();
    for (Page& kept : pages.pages) {
        if (kept.texture == page) {
            kept.lastDrawnFrame = Time::frameCount();
            kept.drawnArea += area;
            return true;
        }
    }
    return false;
}

} // namespace platform::GlyphCache
