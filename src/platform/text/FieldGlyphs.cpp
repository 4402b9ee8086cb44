#include "platform/text/FieldGlyphs.h"

#include "platform/base/Reset.h"
#include "platform/text/Glyph.h"
#include "platform/text/GlyphBitmap.h"
#include "platform/text/Typeface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::FieldGlyphs {

namespace {

/// About seven hundred glyphs fit on a page, the letters of every face that a visit shows.
constexpr int pageSide = 2048;
constexpr int firstRows = 256;
constexpr float farAway = 1e20f;

/// The squared distance from each cell to the nearest where `f` is 0, along one row or column: the lower envelope of
/// the parabolas rooted at each cell.
void distancesAlong(const float* f, int count, float* out, std::vector<int>& roots, std::vector<float>& bounds)
{
    roots.resize(count);
    bounds.resize(count + 1);
    const auto crossing = [f](int q, int p) {
        return ((f[q] + static_cast<float>(q) * q) - (f[p] + static_cast<float>(p) * p)) / (2.0f * (q - p));
    };
    int hull = 0;
    roots[0] = 0;
    bounds[0] = -farAway;
    bounds[1] = farAway;
    for (int q = 1; q < count; ++q) {
        float s = crossing(q, roots[hull]);
        while (s <= bounds[hull])
            s = crossing(q, roots[--hull]);
        ++hull;
        roots[hull] = q;
        bounds[hull] = s;
        bounds[hull + 1] = farAway;
    }
    hull = 0;
    for (int q = 0; q < count; ++q) {
        while (bounds[hull + 1] < static_cast<float>(q))
            ++hull;
        const float apart = static_cast<float>(q - roots[hull]);
        out[q] = apart * apart + f[roots[hull]];
    }
}

/// The squared distance from every cell to the nearest marked one.
std::vector<float> distancesTo(const std::vector<uint8_t>& marked, int width, int height)
{
    std::vector<float> grid(marked.size());
    for (size_t i = 0; i < marked.size(); ++i)
        grid[i] = marked[i] ? 0 : farAway;
    std::vector<int> roots;
    std::vector<float> bounds;
    std::vector<float> line(std::max(width, height));
    std::vector<float> result(std::max(width, height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            line[y] = grid[static_cast<size_t>(y) * width + x];
        distancesAlong(line.data(), height, result.data(), roots, bounds);
        for (int y = 0; y < height; ++y)
            grid[static_cast<size_t>(y) * width + x] = result[y];
    }
    for (int y = 0; y < height; ++y) {
        float* row = grid.data() + static_cast<size_t>(y) * width;
        distancesAlong(row, width, result.data(), roots, bounds);
        std::copy_n(result.data(), width, row);
    }
    return grid;
}

/// Fields of every face lie on shared pages, so that labels in several faces still go out together. A page starts
/// low and grows by as many rows again as it started with whenever they fill, up to a square.
struct Page {
    std::shared_ptr<std::vector<uint8_t>> levels;
    Shared<Texture> texture;
    int rows = 0;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

/// Where a glyph's field lies, in texels of its page.
struct Placed {
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Rect area;
};

struct Fields {
    List<Page> pages;
    std::unordered_map<const Glyph*, Placed> glyphs;
};

Fields fields;

void makeTexture(Page& page)
{
    page.texture = Texture::fromCoverage({pageSide, page.rows}, page.levels);
    page.texture->name = "Glyph fields";
    page.texture->repeats = false;
}

Page& startPage()
{
    Page page{
        .levels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(pageSide) * firstRows), .rows = firstRows};
    makeTexture(page);
    return fields.pages.emplace_back(std::move(page));
}

/// A page that grows is a new texture, and what was painted from the old one is painted anew.
void grow(Page& page, int rows)
{
    auto levels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(pageSide) * rows);
    std::ranges::copy(*page.levels, levels->begin());
    page.levels = std::move(levels);
    page.rows = rows;
    page.texture->setReplaced();
    makeTexture(page);
}

/// The newest page with room, on a new row if need be, grown or new.
Page* roomFor(int width, int height)
{
    if (width > pageSide || height > pageSide)
        return nullptr;
    Page* page = fields.pages.empty() ? nullptr : &fields.pages.back();
    if (page && page->x + width > pageSide) {
        page->y += page->rowHeight;
        page->x = page->rowHeight = 0;
    }
    if (!page || page->y + height > pageSide)
        page = &startPage();
    // Grown a band at a time, a page takes at most a band more than its glyphs need: one that doubled held 1 MiB more
    // for a few glyphs past 512 rows.
    if (page->y + height > page->rows)
        grow(*page, std::min(pageSide, (page->y + height + firstRows - 1) / firstRows * firstRows));
    return page;
}

Placed rasterise(const Glyph& glyph)
{
    if (!glyph.isVisible())
        return {};
    const GlyphBitmap picture = glyph.typeface.draw(glyph, emTexels * oversampling);
    if (picture.isEmpty())
        return {};
    const Field field = fieldOf(picture, oversampling);
    Page* page = roomFor(field.width, field.height);
    if (!page)
        return {};

    for (int row = 0; row < field.height; ++row)
        std::copy_n(field.levels.data() + static_cast<ptrdiff_t>(row) * field.width, field.width,
            page->levels->data() + static_cast<ptrdiff_t>(page->y + row) * pageSide + page->x);
    page->texture->repaint();

    const Placed placed{static_cast<int>(page - fields.pages.data()), page->x, page->y, field.width, field.height,
        {field.left / emTexels, (field.top - field.height) / emTexels, field.width / emTexels,
            field.height / emTexels}};
    page->x += field.width;
    page->rowHeight = std::max(page->rowHeight, field.height);
    return placed;
}

} // namespace

// A reset builds every screen anew, so the glyphs of the screens before it go too, as at the engine's end: what comes
// after keeps none of a guest's login panel and offers past a connect. A text finds its glyphs anew on its next frame.
void resetStaticClassData()
{
    fields = {};
}
REGISTER_RESET(FieldGlyphs);

CachedGlyph find(const Glyph& glyph)
{
    auto known = fields.glyphs.find(&glyph);
    if (known == fields.glyphs.end())
        known = fields.glyphs.emplace(&glyph, rasterise(glyph)).first;
    const Placed& placed = known->second;
    if (placed.page < 0)
        return {};
    const Page& page = fields.pages[placed.page];
    const float width = pageSide;
    const auto rows = static_cast<float>(page.rows);
    return {page.texture,
        {placed.x / width, (rows - placed.y - placed.height) / rows, placed.width / width, placed.height / rows},
        placed.area};
}

CachedGlyph around(const CachedGlyph& field, const Glyph& glyph, float margin)
{
    if (!field.texture)
        return field;
    const Rect ink =
        Rect::between({glyph.left - margin, glyph.bottom - margin}, {glyph.right + margin, glyph.top + margin});
    const Rect& area = field.area;
    const float left = std::max(ink.xMin(), area.xMin());
    const float right = std::min(ink.xMax(), area.xMax());
    const float bottom = std::max(ink.yMin(), area.yMin());
    const float top = std::min(ink.yMax(), area.yMax());
    if (right <= left || top <= bottom)
        return field;
    const auto u = [&](float x) { return field.uvArea.x + (x - area.x) / area.width * field.uvArea.width; };
    const auto v = [&](float y) { return field.uvArea.y + (y - area.y) / area.height * field.uvArea.height; };
    return {field.texture, Rect::between({u(left), v(bottom)}, {u(right), v(top)}),
        Rect::between({left, bottom}, {right, top})};
}

float reachOf(FieldLook look, float pixelsPerSize)
{
    const float levelsPerEm = FieldLook::levelsPerTexel * emTexels;
    // The edge's own smoothing takes a pixel, and filtering another.
    const float smoothing = pixelsPerSize > 0 ? 2 / pixelsPerSize : 0;
    return (FieldLook::edgeLevel - look.edge + look.softness / 2) / levelsPerEm + smoothing;
}

FieldLook look(float growth, float softness)
{
    const float levelsPerEm = FieldLook::levelsPerTexel * emTexels;
    const float edge = FieldLook::edgeLevel - growth * levelsPerEm;
    return {std::clamp(edge, FieldLook::lowestEdge, 255.0f), std::max(softness, 0.0f) * levelsPerEm};
}

bool holds(const Shared<Texture>& page)
{
    return std::ranges::any_of(fields.pages, [&](const Page& each) { return each.texture == page; });
}

int pageCount()
{
    return fields.pages.count();
}

int glyphCount()
{
    return static_cast<int>(fields.glyphs.size());
}

int64_t pageBytes()
{
    int64_t bytes = 0;
    for (const Page& page : fields.pages)
        bytes += static_cast<int64_t>(page.levels->size());
    return bytes;
}

Field fieldOf(const GlyphBitmap& picture, int scale)
{
    // The picture is framed so that the field reaches `reachTexels` beyond its ink and takes whole texels.
    const int margin = reachTexels * scale;
    const int width = (picture.width + 2 * margin + scale - 1) / scale * scale;
    const int height = (picture.height + 2 * margin + scale - 1) / scale * scale;
    const size_t count = static_cast<size_t>(width) * height;
    std::vector<uint8_t> inside(count, 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            inside[static_cast<size_t>(y + margin) * width + x + margin] = picture.at(x, y)[3] >= 128;
    }
    std::vector<uint8_t> outside(count);
    for (size_t i = 0; i < count; ++i)
        outside[i] = !inside[i];
    const std::vector<float> toInk = distancesTo(inside, width, height);
    const std::vector<float> toSpace = distancesTo(outside, width, height);

    Field field{.width = width / scale,
        .height = height / scale,
        .left = static_cast<float>(picture.left - margin) / scale,
        .top = static_cast<float>(picture.top + margin) / scale};
    field.levels.resize(static_cast<size_t>(field.width) * field.height);
    // Distances run between pixel centres, so the edge between two pixels lies half a pixel from each; where the edge
    // crosses a pixel, its coverage tells how far from the centre.
    const auto distanceAt = [&](size_t i) {
        const int x = static_cast<int>(i % width) - margin;
        const int y = static_cast<int>(i / width) - margin;
        const bool isOnPicture = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
        const int alpha = isOnPicture ? picture.at(x, y)[3] : 0;
        if (alpha > 0 && alpha < 255)
            return alpha / 255.0f - 0.5f;
        return inside[i] ? std::sqrt(toSpace[i]) - 0.5f : 0.5f - std::sqrt(toInk[i]);
    };
    const float perTexel = 1.0f / static_cast<float>(scale * scale * scale);
    for (int ty = 0; ty < field.height; ++ty) {
        for (int tx = 0; tx < field.width; ++tx) {
            float sum = 0;
            for (int dy = 0; dy < scale; ++dy) {
                const size_t first = static_cast<size_t>(ty * scale + dy) * width + tx * scale;
                for (size_t i = first; i < first + scale; ++i)
                    sum += distanceAt(i);
            }
            const float level = FieldLook::edgeLevel + sum * perTexel * FieldLook::levelsPerTexel;
            field.levels[static_cast<size_t>(ty) * field.width + tx] =
                static_cast<uint8_t>(std::clamp(std::lround(level), 0L, 255L));
        }
    }
    return field;
}

} // namespace platform::FieldGlyphs
