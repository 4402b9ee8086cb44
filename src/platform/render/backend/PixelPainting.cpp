#include "platform/render/backend/PixelPainting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Room is made by letting go of what the last two frames did not draw, the least lately drawn first, so that two things
// that do not fit together do not take each other's place frame after frame. A frame that found no room finds none
// again until it ends. `letGo` empties an entry and gives back its bytes, which `used` counts.
template <typename Entries, typename LetGo>
bool makeRoom(
    Entries& entries, int64_t bytes, const int64_t& used, int64_t mostBytes, long frame, long& fullFrame, LetGo letGo)
{
    while (used + bytes > mostBytes) {
        if (fullFrame == frame)
            return false;
        typename Entries::mapped_type* oldest = nullptr;
        for (auto& [key, each] : entries) {
            if (each.bytes > 0 && each.lastFrame < frame - 1 && (!oldest || each.lastFrame < oldest->lastFrame))
                oldest = &each;
        }
        if (!oldest) {
            fullFrame = frame;
            return false;
        }
        letGo(*oldest);
    }
    return true;
}

} // namespace

} // namespace platform

namespace platform {

namespace {

// Linear filtering weighs neighbours in 128ths, from positions in 16.16 fixed point.
constexpr int weightBits = 7;
constexpr int fullWeight = 1 << weightBits;

uint32_t channel(uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xff;
}

uint32_t packed(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return a << 24 | r << 16 | g << 8 | b;
}

/// Where a row or column of the scaled picture samples its source: the first of two neighbours and the weight of the
/// second.
struct Sample {
    int index = 0;
    int weight = 0;
};

/// The samples of `count` scaled pixels over `sourceCount` texels, as the software renderer steps through them: each
/// pixel's centre mapped back onto the source, held at its first texel and at its last.
void sampleSteps(int sourceCount, int count, int first, int last, std::vector<Sample>& samples)
{
    const int step = (sourceCount << 16) / count;
    // Half a step, rounded, less half a texel.
    const int start = (step + 1) / 2 - (1 << 15);
    samples.clear();
    for (int i = first; i < last; ++i) {
        const int64_t position = start + static_cast<int64_t>(i) * step;
        if (position < 0)
            samples.push_back({0, 0});
        else if ((position >> 16) > sourceCount - 2)
            samples.push_back({sourceCount - 1, 0});
        else
            samples.push_back(
                {static_cast<int>(position >> 16), static_cast<int>(position >> (16 - weightBits)) & (fullWeight - 1)});
    }
}

/// Two texels of a column weighed, each channel kept whole to 15 bits, in the order of the pixel's bytes: blue, green,
/// red, alpha.
struct ColumnMix {
    alignas(8) std::array<uint16_t, 4> channels{};
};

#if defined(__SSE2__)

// On x86-64 the four channels are weighed at once, each product summed in its own 32-bit lane. Every channel and
// weight fits in a signed 16 bits, and every sum in 23 bits, so the arithmetic is the plain path's to the bit.

__m128i weightPair(uint32_t firstWeight, uint32_t secondWeight)
{
    return _mm_set1_epi32(static_cast<int>(firstWeight | secondWeight << 16));
}

ColumnMix mixedColumn(uint32_t upper, uint32_t lower, uint32_t lowerWeight)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i upperChannels = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(upper)), zero);
    const __m128i lowerChannels = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(lower)), zero);
    const __m128i sums = _mm_madd_epi16(
        _mm_unpacklo_epi16(upperChannels, lowerChannels), weightPair(fullWeight - lowerWeight, lowerWeight));
    ColumnMix mix;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(mix.channels.data()), _mm_packs_epi32(sums, sums));
    return mix;
}

/// Two mixed columns weighed, and only then rounded down to a pixel.
uint32_t mixedPixel(const ColumnMix& left, const ColumnMix& right, uint32_t rightWeight)
{
    const __m128i leftChannels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(left.channels.data()));
    const __m128i rightChannels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(right.channels.data()));
    const __m128i sums = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(leftChannels, rightChannels),
                                            weightPair(fullWeight - rightWeight, rightWeight)),
        2 * weightBits);
    const __m128i words = _mm_packs_epi32(sums, sums);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

#else

ColumnMix mixedColumn(uint32_t upper, uint32_t lower, uint32_t lowerWeight)
{
    const uint32_t upperWeight = fullWeight - lowerWeight;
    ColumnMix mix;
    for (int i = 0; i < 4; ++i)
        mix.channels[i] =
            static_cast<uint16_t>(channel(upper, 8 * i) * upperWeight + channel(lower, 8 * i) * lowerWeight);
    return mix;
}

/// Two mixed columns weighed, and only then rounded down to a pixel.
uint32_t mixedPixel(const ColumnMix& left, const ColumnMix& right, uint32_t rightWeight)
{
    const uint32_t leftWeight = fullWeight - rightWeight;
    uint32_t pixel = 0;
    for (int i = 0; i < 4; ++i)
        pixel |= (left.channels[i] * leftWeight + right.channels[i] * rightWeight) >> (2 * weightBits) << (8 * i);
    return pixel;
}

#endif

/// What the tint and blending do to one pixel below with one pixel of the picture.
enum class Mixing { Plain, Tinted, Added };

#if defined(__SSE2__)

/// `x / 255` in each 16-bit lane, exact up to 255 * 255.
__m128i dividedBy255(__m128i x)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

/// A pixel's four bytes, each in a 16-bit lane.
__m128i wordsOf(uint32_t pixel)
{
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

/// The tinted pixel of the picture, and then either added to the pixel below or laid over it, with the four channels
/// weighed at once. An opaque tinted alpha weighs the colour by 255 / 255, which changes nothing, so it needs no
/// branch.
template <Mixing mixing>
[[gnu::always_inline]] inline uint32_t tintedWithWords(uint32_t below, uint32_t source, Pixel tint)
{
    const __m128i tintWords = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, 0, 0, 0, 0);
    const __m128i tinted = dividedBy255(_mm_mullo_epi16(wordsOf(source), tintWords));
    const __m128i alpha = _mm_shufflelo_epi16(tinted, 0xff);
    const __m128i colour = dividedBy255(_mm_mullo_epi16(tinted, alpha));
    // The pixel below keeps its own alpha.
    const __m128i colourOnly = _mm_setr_epi16(-1, -1, -1, 0, 0, 0, 0, 0);
    if constexpr (mixing == Mixing::Added) {
        const __m128i added = _mm_and_si128(colour, colourOnly);
        return static_cast<uint32_t>(_mm_cvtsi128_si32(
            _mm_adds_epu8(_mm_packus_epi16(added, added), _mm_cvtsi32_si128(static_cast<int>(below)))));
    } else {
        const __m128i belowWords = wordsOf(below);
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        const __m128i over = _mm_add_epi16(colour, dividedBy255(_mm_mullo_epi16(belowWords, rest)));
        const __m128i laid = _mm_or_si128(_mm_and_si128(over, colourOnly), _mm_andnot_si128(colourOnly, belowWords));
        return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(laid, laid)));
    }
}

#endif

template <Mixing mixing>
[[gnu::always_inline]] inline uint32_t painted(uint32_t below, uint32_t source, Pixel tint)
{
    uint32_t alpha = source >> 24;
    // Clear stays clear whatever the tint, and adds nothing.
    if (alpha == 0)
        return below;
    if constexpr (mixing == Mixing::Plain) {
        if (alpha == 255)
            return source;
        // Without a tint the renderer weighs both sides in 256ths, each rounded down.
        const uint32_t rest = 255 - alpha;
        return packed(below >> 24, (channel(source, 16) * alpha >> 8) + (channel(below, 16) * rest >> 8),
            (channel(source, 8) * alpha >> 8) + (channel(below, 8) * rest >> 8),
            (channel(source, 0) * alpha >> 8) + (channel(below, 0) * rest >> 8));
    } else {
#if defined(__SSE2__)
        return tintedWithWords<mixing>(below, source, tint);
#else
        uint32_t r = channel(source, 16) * tint.r / 255;
        uint32_t g = channel(source, 8) * tint.g / 255;
        uint32_t b = channel(source, 0) * tint.b / 255;
        alpha = alpha * tint.a / 255;
        if (alpha < 255) {
            r = r * alpha / 255;
            g = g * alpha / 255;
            b = b * alpha / 255;
        }
        if constexpr (mixing == Mixing::Added) {
            return packed(below >> 24, std::min<uint32_t>(255, r + channel(below, 16)),
                std::min<uint32_t>(255, g + channel(below, 8)), std::min<uint32_t>(255, b + channel(below, 0)));
        } else {
            const uint32_t rest = 255 - alpha;
            return packed(below >> 24, r + rest * channel(below, 16) / 255, g + rest * channel(below, 8) / 255,
                b + rest * channel(below, 0) / 255);
        }
#endif
    }
}

Mixing mixingOf(const PixelCopy& copy)
{
    if (copy.blending == Blending::Additive)
        return Mixing::Added;
    const Pixel white{255, 255, 255, 255};
    return copy.tint == white ? Mixing::Plain : Mixing::Tinted;
}

CanvasRect wholePlane(const PixelPlane& plane)
{
    return {0, 0, plane.width, plane.height};
}

/// Paints `area` of the target, each pixel from `pixelAt(x, y)` of the scaled picture whose top left is `origin`.
template <Mixing mixing, typename PixelAt>
void paintArea(const PixelPlane& target, const CanvasRect& area, Pixel tint, PixelAt pixelAt)
{
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
        for (int x = area.x; x < area.x + area.width; ++x)
            row[x] = painted<mixing>(row[x], pixelAt(x, y), tint);
    }
}

template <typename Paint>
void withMixing(Mixing mixing, Paint paint)
{
    switch (mixing) {
    case Mixing::Plain:
        return paint.template operator()<Mixing::Plain>();
    case Mixing::Tinted:
        return paint.template operator()<Mixing::Tinted>();
    case Mixing::Added:
        return paint.template operator()<Mixing::Added>();
    }
}

/// Scales a block of a picture: `block` of the picture that `from` of the source scales to `size`, into pixels a row
/// of the block apart.
void scaleBlock(const PixelPlane& source, const CanvasRect& from, PixelSize size, const CanvasRect& block, uint32_t* to)
{
    thread_local std::vector<Sample> columns;
    thread_local std::vector<Sample> rows;
    sampleSteps(from.width, size.width, block.x, block.x + block.width, columns);
    sampleSteps(from.height, size.height, block.y, block.y + block.height, rows);
    for (const Sample& row : rows) {
        const uint32_t* upper = source.pixels + static_cast<ptrdiff_t>(from.y + row.index) * source.pitch + from.x;
        const uint32_t* lower = row.weight ? upper + source.pitch : upper;
        for (const Sample& column : columns) {
            const int next = column.weight ? column.index + 1 : column.index;
            *to++ = mixedPixel(mixedColumn(upper[column.index], lower[column.index], row.weight),
                mixedColumn(upper[next], lower[next], row.weight), column.weight);
        }
    }
}

/// Scales `from` of the source to a picture of `size`, and paints its part that falls in `area` with `origin` at the
/// picture's top left, mirrored if asked. A picture kept scaled is painted from there, its blocks that the area
/// reaches scaled first where they are not yet.
void paintScaled(const PixelPlane& target, const PixelCopy& copy, const CanvasRect& from, PixelSize size, int originX,
    int originY, const CanvasRect& area, ScaledPictures* kept = nullptr, PixelSource source = {})
{
    if (area.isEmpty() || from.isEmpty() || size.width <= 0 || size.height <= 0)
        return;
    // The columns that the area covers, in the picture's own order before mirroring.
    const auto pictureSpan = [](int start, int length, int origin, int extent, bool mirrors) {
        const int first = start - origin;
        return mirrors ? std::pair{extent - first - length, extent - first} : std::pair{first, first + length};
    };
    const auto [firstColumn, lastColumn] = pictureSpan(area.x, area.width, originX, size.width, copy.mirrorsX);
    const auto [firstRow, lastRow] = pictureSpan(area.y, area.height, originY, size.height, copy.mirrorsY);
    const PixelPlane& texels = copy.source;
    const Mixing mixing = mixingOf(copy);

    // Unscaled, each pixel is a texel.
    if (from.width == size.width && from.height == size.height) {
        const auto texelAt = [&](int x, int y) {
            const int column = copy.mirrorsX ? lastColumn - 1 - (x - area.x) : firstColumn + x - area.x;
            const int row = copy.mirrorsY ? lastRow - 1 - (y - area.y) : firstRow + y - area.y;
            return texels.pixels[static_cast<ptrdiff_t>(from.y + row) * texels.pitch + from.x + column];
        };
        return withMixing(mixing, [&]<Mixing kind> { paintArea<kind>(target, area, copy.tint, texelAt); });
    }

    ScaledPictures::Picture* const picture = kept && source.picture
        ? kept->find({source, texels.pixels, texels.width, texels.height, texels.pitch, from, size})
        : nullptr;
    if (picture) {
        // Block by block, each painted unscaled from where it is kept, or scaled afresh where there is no room.
        const int side = ScaledPictures::blockSide;
        for (int row = firstRow / side; row <= (lastRow - 1) / side; ++row) {
            for (int column = firstColumn / side; column <= (lastColumn - 1) / side; ++column) {
                const CanvasRect block =
                    CanvasRect{column * side, row * side, side, side}.intersection({0, 0, size.width, size.height});
                const CanvasRect drawn =
                    block.intersection({firstColumn, firstRow, lastColumn - firstColumn, lastRow - firstRow});
                // Where the block and what is drawn of it lie on the target.
                const int blockX = copy.mirrorsX ? originX + size.width - block.x - block.width : originX + block.x;
                const int blockY = copy.mirrorsY ? originY + size.height - block.y - block.height : originY + block.y;
                const int drawnX = copy.mirrorsX ? originX + size.width - drawn.x - drawn.width : originX + drawn.x;
                const int drawnY = copy.mirrorsY ? originY + size.height - drawn.y - drawn.height : originY + drawn.y;
                const CanvasRect part{drawnX, drawnY, drawn.width, drawn.height};
                const size_t index = static_cast<size_t>(row) * picture->blockColumns + column;
                if (picture->isClear[index])
                    continue;
                if (!kept->block(*picture, index)) {
                    if (!kept->hasRoomFor({block.width, block.height})) {
                        paintScaled(target, copy, from, size, originX, originY, part);
                        continue;
                    }
                    thread_local std::vector<uint32_t> scaled;
                    scaled.resize(static_cast<size_t>(side) * side);
                    scaleBlock(texels, from, size, block, scaled.data());
                    kept->keepBlock(*picture, index, {block.width, block.height}, scaled.data());
                    if (picture->isClear[index])
                        continue;
                }
                PixelCopy unscaled = copy;
                unscaled.source = {kept->block(*picture, index), block.width, block.height, block.width};
                paintScaled(target, unscaled, {0, 0, block.width, block.height}, {block.width, block.height}, blockX,
                    blockY, part);
            }
        }
        return;
    }

    thread_local std::vector<Sample> columns;
    thread_local std::vector<Sample> rows;
    sampleSteps(from.width, size.width, firstColumn, lastColumn, columns);
    sampleSteps(from.height, size.height, firstRow, lastRow, rows);

    const auto columnAt = [&](int x) { return columns[copy.mirrorsX ? area.x + area.width - 1 - x : x - area.x]; };
    const auto rowAt = [&](int y) { return rows[copy.mirrorsY ? area.y + area.height - 1 - y : y - area.y]; };
    int lowColumn = from.width;
    int highColumn = 0;
    for (const Sample& column : columns) {
        lowColumn = std::min(lowColumn, column.index);
        highColumn = std::max(highColumn, column.weight ? column.index + 1 : column.index);
    }

    // Mixing two rows first and then two columns is the renderer's order, and across a row of the picture the mixed
    // rows of the source can be kept, unless the picture is so much smaller than its source that few are used.
    const bool keepsMixedRows = highColumn - lowColumn < 2 * area.width;
    thread_local std::vector<ColumnMix> mixedRow;
    if (keepsMixedRows)
        mixedRow.resize(highColumn - lowColumn + 1);
    withMixing(mixing, [&]<Mixing kind> {
        // A picture scaled up samples the same pair of source rows for several rows in a row: those are mixed once.
        Sample keptRow{-1, 0};
        for (int y = area.y; y < area.y + area.height; ++y) {
            const Sample row = rowAt(y);
            const uint32_t* upper = texels.pixels + static_cast<ptrdiff_t>(from.y + row.index) * texels.pitch + from.x;
            const uint32_t* lower = row.weight ? upper + texels.pitch : upper;
            uint32_t* painting = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
            if (keepsMixedRows) {
                if (row.index != keptRow.index || row.weight != keptRow.weight) {
                    for (int column = lowColumn; column <= highColumn; ++column)
                        mixedRow[column - lowColumn] = mixedColumn(upper[column], lower[column], row.weight);
                    keptRow = row;
                }
                const ColumnMix* kept = mixedRow.data() - lowColumn;
                for (int x = area.x; x < area.x + area.width; ++x) {
                    const Sample column = columnAt(x);
                    const ColumnMix& left = kept[column.index];
                    const ColumnMix& right = column.weight ? kept[column.index + 1] : left;
                    painting[x] = painted<kind>(painting[x], mixedPixel(left, right, column.weight), copy.tint);
                }
                continue;
            }
            for (int x = area.x; x < area.x + area.width; ++x) {
                const Sample column = columnAt(x);
                const int next = column.weight ? column.index + 1 : column.index;
                const ColumnMix left = mixedColumn(upper[column.index], lower[column.index], row.weight);
                const ColumnMix right = mixedColumn(upper[next], lower[next], row.weight);
                painting[x] = painted<kind>(painting[x], mixedPixel(left, right, column.weight), copy.tint);
            }
        }
    });
}

} // namespace

void paintPixels(const PixelPlane& target, const PixelFill& fill, const CanvasRect& within)
{
    const CanvasRect area = pixelsReached(target, fill).intersection(within);
    if (area.isEmpty())
        return;
    const auto [r, g, b, a] = fill.color;
    const auto paintEach = [&](auto paint) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
            for (int x = area.x; x < area.x + area.width; ++x)
                row[x] = paint(row[x]);
        }
    };
    if (fill.isOpaque) {
        const uint32_t color = packed(0, r, g, b);
        return paintEach([color](uint32_t) { return color; });
    }
    const uint32_t red = r * a / 255;
    const uint32_t green = g * a / 255;
    const uint32_t blue = b * a / 255;
    if (fill.blending == Blending::Additive) {
        return paintEach([&](uint32_t below) {
            return packed(below >> 24, std::min<uint32_t>(255, channel(below, 16) + red),
                std::min<uint32_t>(255, channel(below, 8) + green), std::min<uint32_t>(255, channel(below, 0) + blue));
        });
    }
    const uint32_t rest = 255 - a;
    paintEach([&](uint32_t below) {
        return packed(below >> 24, rest * channel(below, 16) / 255 + red, rest * channel(below, 8) / 255 + green,
            rest * channel(below, 0) / 255 + blue);
    });
}

namespace {

void paintCopy(
    const PixelPlane& target, const PixelCopy& copy, const CanvasRect& within, ScaledPictures* kept, PixelSource source)
{
    const CanvasRect clip = copy.clip.intersection(wholePlane(target));
    const bool isScaled = copy.from.width != copy.place.width || copy.from.height != copy.place.height;
    if (!isScaled || copy.isCutAfterScaling || copy.mirrorsX || copy.mirrorsY) {
        const CanvasRect area = copy.place.intersection(clip).intersection(within);
        return paintScaled(target, copy, copy.from, {copy.place.width, copy.place.height}, copy.place.x, copy.place.y,
            area, kept, source);
    }

    // Cut first: the part of the source that the clip keeps, rounded to whole texels, is scaled onto what it keeps of
    // the place.
    const double scaleX = static_cast<double>(copy.place.width) / copy.from.width;
    const double scaleY = static_cast<double>(copy.place.height) / copy.from.height;
    double fromLeft = copy.from.x;
    double fromTop = copy.from.y;
    double fromRight = copy.from.x + copy.from.width;
    double fromBottom = copy.from.y + copy.from.height;
    double left = copy.place.x - clip.x;
    double top = copy.place.y - clip.y;
    double right = left + copy.place.width;
    double bottom = top + copy.place.height;
    if (left < 0) {
        fromLeft -= left / scaleX;
        left = 0;
    }
    if (right > clip.width) {
        fromRight -= (right - clip.width) / scaleX;
        right = clip.width;
    }
    if (top < 0) {
        fromTop -= top / scaleY;
        top = 0;
    }
    if (bottom > clip.height) {
        fromBottom -= (bottom - clip.height) / scaleY;
        bottom = clip.height;
    }
    left += clip.x;
    right += clip.x;
    top += clip.y;
    bottom += clip.y;

    // Each start and each length is rounded on its own, and then kept within the texture and the clip.
    const auto rounded = [](double value) { return static_cast<int>(std::round(value)); };
    const CanvasRect from =
        CanvasRect{rounded(fromLeft), rounded(fromTop), rounded(fromRight - fromLeft), rounded(fromBottom - fromTop)}
            .intersection({0, 0, copy.source.width, copy.source.height});
    const CanvasRect place =
        CanvasRect{rounded(left), rounded(top), rounded(right - left), rounded(bottom - top)}.intersection(clip);
    if (place.isEmpty() || from.isEmpty())
        return;
    const CanvasRect area = place.intersection(wholePlane(target)).intersection(within);
    paintScaled(target, copy, from, {place.width, place.height}, place.x, place.y, area, kept, source);
}

} // namespace

void paintPixels(const PixelPlane& target, const PixelCopy& copy, const CanvasRect& within)
{
    paintCopy(target, copy, within, nullptr, {});
}

void paintPixels(const PixelPlane& target, const PixelCopy& copy, const CanvasRect& within, ScaledPictures& scaled,
    PixelSource source)
{
    paintCopy(target, copy, within, &scaled, source);
}

size_t ScaledPictures::KeyHash::operator()(const Key& key) const
{
    size_t hash = std::hash<const uint32_t*>()(key.texels);
    for (const int64_t part : {static_cast<int64_t>(key.source.picture), int64_t{key.source.revision},
             int64_t{key.width}, int64_t{key.height}, int64_t{key.pitch}, int64_t{key.from.x}, int64_t{key.from.y},
             int64_t{key.from.width}, int64_t{key.from.height}, int64_t{key.size.width}, int64_t{key.size.height}})
        hash = hash * 1099511628211u ^ std::hash<int64_t>()(part);
    return hash;
}

ScaledPictures::Picture* ScaledPictures::find(const Key& key)
{
    const auto [found, isNew] = m_pictures.try_emplace(key);
    Picture& picture = found->second;
    picture.lastFrame = m_frame;
    if (isNew) {
        picture.firstFrame = m_frame;
        return nullptr;
    }
    if (picture.firstFrame == m_frame)
        return nullptr;
    if (picture.blocks.empty()) {
        picture.blockColumns = (key.size.width + blockSide - 1) / blockSide;
        const size_t blocks =
            static_cast<size_t>(picture.blockColumns) * ((key.size.height + blockSide - 1) / blockSide);
        picture.blocks.resize(blocks);
        picture.isClear.assign(blocks, false);
        picture.blockFrames.assign(blocks, 0);
    }
    return &picture;
}

bool ScaledPictures::hasRoomFor(PixelSize blockSize)
{
    const int64_t bytes = int64_t{blockSize.width} * blockSize.height * static_cast<int64_t>(sizeof(uint32_t));
    return makeRoom(
        m_pictures, bytes, m_bytes, m_mostBytes, m_frame, m_fullFrame, [this](Picture& picture) { emptyOut(picture); });
}

// A block all clear is kept as a mark alone, and then takes no room.
void ScaledPictures::keepBlock(Picture& picture, size_t block, PixelSize blockSize, const uint32_t* pixels)
{
    const size_t count = static_cast<size_t>(blockSize.width) * blockSize.height;
    if (std::all_of(pixels, pixels + count, [](uint32_t pixel) { return pixel >> 24 == 0; })) {
        picture.isClear[block] = true;
        return;
    }
    picture.blocks[block].reset(new uint32_t[count]);
    std::copy(pixels, pixels + count, picture.blocks[block].get());
    const auto bytes = static_cast<int64_t>(count * sizeof(uint32_t));
    picture.bytes += bytes;
    m_bytes += bytes;
}

void ScaledPictures::emptyOut(Picture& picture)
{
    m_bytes -= picture.bytes;
    picture.bytes = 0;
    for (auto& block : picture.blocks)
        block.reset();
    picture.isClear.assign(picture.isClear.size(), false);
}

void ScaledPictures::endFrame(bool isNewScreen)
{
    for (auto each = m_pictures.begin(); each != m_pictures.end();) {
        const PixelSize size = each->first.size;
        Picture& picture = each->second;
        if (m_frame - picture.lastFrame >= framesKept || (isNewScreen && picture.lastFrame < m_frame)) {
            m_bytes -= picture.bytes;
            each = m_pictures.erase(each);
            continue;
        }
        for (size_t block = 0; picture.bytes > 0 && block < picture.blocks.size(); ++block) {
            if (!picture.blocks[block] || m_frame - picture.blockFrames[block] < framesKept)
                continue;
            const int column = static_cast<int>(block) % picture.blockColumns;
            const int row = static_cast<int>(block) / picture.blockColumns;
            const int64_t bytes = int64_t{std::min(blockSide, size.width - column * blockSide)}
                * std::min(blockSide, size.height - row * blockSide) * static_cast<int64_t>(sizeof(uint32_t));
            picture.blocks[block].reset();
            picture.bytes -= bytes;
            m_bytes -= bytes;
        }
        ++each;
    }
    ++m_frame;
}

void ScaledPictures::clear()
{
    m_pictures.clear();
    m_bytes = 0;
}

size_t ScaledPictures::pictureCount() const
{
    return static_cast<size_t>(
        std::ranges::count_if(m_pictures, [](const auto& each) { return each.second.bytes > 0; }));
}

} // namespace platform

namespace platform {

namespace {

using Corner = PixelTriangle::Corner;

int64_t crossProduct(const Corner& a, const Corner& b, int64_t x, int64_t y)
{
    return static_cast<int64_t>(b.x - a.x) * (y - a.y) - static_cast<int64_t>(b.y - a.y) * (x - a.x);
}

/// Whether an edge is a top or a left one, which own the pixels whose centres they pass through.
/// `dividend / divisor` rounded down, for a positive divisor.
int64_t floorQuotient(int64_t dividend, int64_t divisor)
{
    return dividend >= 0 ? dividend / divisor : -((-dividend + divisor - 1) / divisor);
}

/// A triangle crosses each row in one run of pixels: where each edge's weight, less its bias, is not negative. The
/// steps from the row's start of its first and last pixel; the last is before the first for none.
std::pair<int64_t, int64_t> runOfRow(const std::array<int64_t, 3>& rowStart, const std::array<int64_t, 3>& alongRow,
    const std::array<int64_t, 3>& bias, int width)
{
    int64_t firstStep = 0;
    int64_t lastStep = width - 1;
    for (int i = 0; i < 3; ++i) {
        const int64_t least = -bias[i] - rowStart[i];
        if (alongRow[i] > 0)
            firstStep = std::max(firstStep, -floorQuotient(-least, alongRow[i]));
        else if (alongRow[i] < 0)
            lastStep = std::min(lastStep, floorQuotient(-least, -alongRow[i]));
        else if (least > 0)
            lastStep = -1;
    }
    return {firstStep, lastStep};
}

template <typename Point>
bool isTopLeft(const Point& a, const Point& b, bool isClockwise)
{
    if (isClockwise)
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

} // namespace

// The weights of the corners are whole numbers worked out from the first pixel of the area, and each pixel's value from
// them exactly, so an area that starts further along gives every pixel the same value.
void paintPixels(const PixelPlane& target, const PixelTriangle& triangle, const CanvasRect& within)
{
    const auto& [a, b, c] = triangle.corners;
    int64_t doubleArea = crossProduct(a, b, c.x, c.y);
    if (doubleArea == 0)
        return;
    const CanvasRect area = pixelsReached(target, triangle).intersection(within);
    if (area.isEmpty())
        return;

    const bool isClockwise = doubleArea > 0;
    const int64_t sign = isClockwise ? 1 : -1;
    doubleArea = std::abs(doubleArea);
    // The corners' weights at the centre of the first pixel, and how they change a pixel along and a row down.
    const int64_t startX = (int64_t{area.x} << 1) + 1;
    const int64_t startY = (int64_t{area.y} << 1) + 1;
    const std::array<int64_t, 3> alongRow{sign * (b.y - c.y) * 2, sign * (c.y - a.y) * 2, sign * (a.y - b.y) * 2};
    const std::array<int64_t, 3> downRow{sign * (c.x - b.x) * 2, sign * (a.x - c.x) * 2, sign * (b.x - a.x) * 2};
    std::array<int64_t, 3> rowStart{sign * crossProduct(b, c, startX, startY),
        sign * crossProduct(c, a, startX, startY), sign * crossProduct(a, b, startX, startY)};
    const std::array<int64_t, 3> bias{isTopLeft(b, c, isClockwise) ? 0 : -1, isTopLeft(c, a, isClockwise) ? 0 : -1,
        isTopLeft(a, b, isClockwise) ? 0 : -1};

    const Pixel white{255, 255, 255, 255};
    const bool isAdded = triangle.blending == Blending::Additive;
    const bool isTextured = triangle.source.pixels != nullptr;
    // What each pixel shows is weighed from the corners and divided by the area. Along a row the weighed sums grow by
    // the same step, so each quotient is stepped with its remainder in place of dividing at every pixel.
    const std::array<std::array<int64_t, 3>, 6> values{
        {{a.color.r, b.color.r, c.color.r}, {a.color.g, b.color.g, c.color.g}, {a.color.b, b.color.b, c.color.b},
            {a.color.a, b.color.a, c.color.a}, {a.column, b.column, c.column}, {a.row, b.row, c.row}}};
    const auto floorDivided = [&](int64_t sum) {
        const int64_t quotient = sum / doubleArea;
        return quotient * doubleArea > sum ? quotient - 1 : quotient;
    };
    // Corners of one colour weigh to that colour everywhere, since the weights sum to the area: only the texture point
    // is stepped then, as most pictures are drawn.
    const bool isOneColour = a.color == b.color && b.color == c.color;
    const auto paintRun = [&](int begin, int end, int y, const std::array<int64_t, 3>& weights) {
        if (isTextured && isOneColour) {
            int64_t column = 0;
            int64_t row = 0;
            int64_t columnLeft = 0;
            int64_t rowLeft = 0;
            int64_t columnStep = 0;
            int64_t rowStep = 0;
            int64_t columnLeftStep = 0;
            int64_t rowLeftStep = 0;
            const auto start = [&](const std::array<int64_t, 3>& value, int64_t& quotient, int64_t& remainder,
                                   int64_t& quotientStep, int64_t& remainderStep) {
                const int64_t sum = weights[0] * value[0] + weights[1] * value[1] + weights[2] * value[2];
                const int64_t step = alongRow[0] * value[0] + alongRow[1] * value[1] + alongRow[2] * value[2];
                quotient = floorDivided(sum);
                remainder = sum - quotient * doubleArea;
                quotientStep = floorDivided(step);
                remainderStep = step - quotientStep * doubleArea;
            };
            start(values[4], column, columnLeft, columnStep, columnLeftStep);
            start(values[5], row, rowLeft, rowStep, rowLeftStep);
            uint32_t* painting = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
            const Pixel color = a.color;
            for (int x = begin; x < end; ++x) {
                const uint32_t texel = triangle.source.pixels[row * triangle.source.pitch + column];
                painting[x] = isAdded ? painted<Mixing::Added>(painting[x], texel, color)
                                      : painted<Mixing::Tinted>(painting[x], texel, color);
                column += columnStep;
                columnLeft += columnLeftStep;
                if (columnLeft >= doubleArea) {
                    ++column;
                    columnLeft -= doubleArea;
                }
                row += rowStep;
                rowLeft += rowLeftStep;
                if (rowLeft >= doubleArea) {
                    ++row;
                    rowLeft -= doubleArea;
                }
            }
            return;
        }
        std::array<int64_t, 6> quotients;
        std::array<int64_t, 6> remainders;
        std::array<int64_t, 6> quotientSteps;
        std::array<int64_t, 6> remainderSteps;
        for (size_t k = 0; k < values.size(); ++k) {
            const auto& [first, second, third] = values[k];
            const int64_t sum = weights[0] * first + weights[1] * second + weights[2] * third;
            const int64_t step = alongRow[0] * first + alongRow[1] * second + alongRow[2] * third;
            quotients[k] = floorDivided(sum);
            remainders[k] = sum - quotients[k] * doubleArea;
            quotientSteps[k] = floorDivided(step);
            remainderSteps[k] = step - quotientSteps[k] * doubleArea;
        }
        uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
        for (int x = begin; x < end; ++x) {
            const Pixel color{static_cast<uint8_t>(quotients[0]), static_cast<uint8_t>(quotients[1]),
                static_cast<uint8_t>(quotients[2]), static_cast<uint8_t>(quotients[3])};
            if (isTextured) {
                // The texel nearest the weighed texture point, tinted by the weighed colour.
                const uint32_t texel = triangle.source.pixels[quotients[5] * triangle.source.pitch + quotients[4]];
                row[x] = isAdded ? painted<Mixing::Added>(row[x], texel, color)
                                 : painted<Mixing::Tinted>(row[x], texel, color);
            } else {
                const uint32_t solid = packed(color.a, color.r, color.g, color.b);
                row[x] = isAdded ? painted<Mixing::Added>(row[x], solid, white)
                                 : painted<Mixing::Plain>(row[x], solid, white);
            }
            for (size_t k = 0; k < quotients.size(); ++k) {
                quotients[k] += quotientSteps[k];
                remainders[k] += remainderSteps[k];
                if (remainders[k] >= doubleArea) {
                    ++quotients[k];
                    remainders[k] -= doubleArea;
                }
            }
        }
    };
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto [firstStep, lastStep] = runOfRow(rowStart, alongRow, bias, area.width);
        if (firstStep <= lastStep) {
            std::array<int64_t, 3> weights;
            for (int i = 0; i < 3; ++i)
                weights[i] = rowStart[i] + firstStep * alongRow[i];
            paintRun(static_cast<int>(area.x + firstStep), static_cast<int>(area.x + lastStep + 1), y, weights);
        }
        for (int i = 0; i < 3; ++i)
            rowStart[i] += downRow[i];
    }
}

} // namespace platform

namespace platform {

namespace {

/// Corners are placed to a sixteenth of a pixel, so that every pixel centre falls on one side of an edge or on it,
/// exactly, and the two triangles of a quad share their diagonal without a seam or a pixel painted twice.
constexpr float subpixels = 16;

struct FixedCorner {
    int64_t x = 0;
    int64_t y = 0;
};

int64_t fixedCross(const FixedCorner& a, const FixedCorner& b, int64_t x, int64_t y)
{
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

/// Texture points are stepped in 65536ths of a texel, and filtered in 256ths, which keeps both in whole numbers.
constexpr int stepBits = 16;
constexpr float pointSteps = 1 << stepBits;
constexpr int texelSteps = 256;

/// The field between its four nearest texels, at a point in 65536ths of a texel from half a texel in, as a level
/// from 0 to 255.
float levelAt(const LevelPlane& plane, int32_t u, int32_t v)
{
    const int32_t left = u >> stepBits;
    const int32_t top = v >> stepBits;
    const int32_t across = (u >> (stepBits - 8)) & (texelSteps - 1);
    const int32_t down = (v >> (stepBits - 8)) & (texelSteps - 1);
    const int32_t x0 = std::clamp(left, 0, plane.width - 1);
    const int32_t x1 = std::clamp(left + 1, 0, plane.width - 1);
    const int32_t y0 = std::clamp(top, 0, plane.height - 1);
    const int32_t y1 = std::clamp(top + 1, 0, plane.height - 1);
    const uint8_t* upper = plane.levels + static_cast<ptrdiff_t>(y0) * plane.pitch;
    const uint8_t* lower = plane.levels + static_cast<ptrdiff_t>(y1) * plane.pitch;
    const int32_t above = upper[x0] * (texelSteps - across) + upper[x1] * across;
    const int32_t below = lower[x0] * (texelSteps - across) + lower[x1] * across;
    return static_cast<float>(above * (texelSteps - down) + below * down) * (1.0f / (texelSteps * texelSteps));
}

/// Calls `emit(row, x, y, alpha, color)` for each pixel of `within` that the field shows in, `row` being the target's
/// row `y`; `alpha` may be none where the field fades out.
template <typename Emit>
void eachFieldPixel(const PixelPlane& target, const PixelField& field, const CanvasRect& within, Emit emit)
{
    const LevelPlane& source = field.source;
    if (!source.levels || source.width <= 0 || source.height <= 0)
        return;
    const auto& [a, b, c] = field.corners;
    const auto fixed = [](const CanvasVertex& corner) {
        return FixedCorner{std::llround(corner.x * subpixels), std::llround(corner.y * subpixels)};
    };
    const std::array<FixedCorner, 3> corners{fixed(a), fixed(b), fixed(c)};
    const int64_t signedArea = fixedCross(corners[0], corners[1], corners[2].x, corners[2].y);
    if (signedArea == 0)
        return;

    const CanvasRect bounds = pixelsReached(target, field);
    const CanvasRect area = bounds.intersection({bounds.x, within.y, bounds.width, within.height});
    if (area.isEmpty() || bounds.intersection(within).isEmpty())
        return;
    const int64_t firstColumn = within.x;
    const int64_t endColumn = int64_t{within.x} + within.width;

    const bool isClockwise = signedArea > 0;
    const int64_t sign = isClockwise ? 1 : -1;
    const float area2 = static_cast<float>(std::abs(signedArea));
    // The weight of each corner is the edge function of the edge across from it.
    const std::array<std::pair<int, int>, 3> edges{{{1, 2}, {2, 0}, {0, 1}}};
    std::array<int64_t, 3> alongRow{};
    std::array<int64_t, 3> downRow{};
    std::array<int64_t, 3> rowStart{};
    std::array<int64_t, 3> bias{};
    const int64_t startX = static_cast<int64_t>(area.x) * 16 + 8;
    const int64_t startY = static_cast<int64_t>(area.y) * 16 + 8;
    for (int i = 0; i < 3; ++i) {
        const FixedCorner& from = corners[edges[i].first];
        const FixedCorner& to = corners[edges[i].second];
        alongRow[i] = -sign * (to.y - from.y) * 16;
        downRow[i] = sign * (to.x - from.x) * 16;
        rowStart[i] = sign * fixedCross(from, to, startX, startY);
        bias[i] = isTopLeft(from, to, isClockwise) ? 0 : -1;
    }

    // How many texels a pixel spans, which is how far one pixel reaches into the field.
    const float uvArea = std::abs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v));
    const float xyArea = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    const float texelsPerPixel = xyArea > 0 ? std::sqrt(uvArea / xyArea) : 1;
    const float ramp = std::max(FieldLook::levelsPerTexel * texelsPerPixel + field.look.softness, 1.0f);
    const float edge = field.look.edge;

    // Along a row every value grows by the same step, so each is worked out where the row enters the triangle and
    // stepped from there.
    const std::array<std::array<float, 3>, 6> values{{{a.u, b.u, c.u}, {a.v, b.v, c.v},
        {float(a.color.r), float(b.color.r), float(c.color.r)}, {float(a.color.g), float(b.color.g), float(c.color.g)},
        {float(a.color.b), float(b.color.b), float(c.color.b)},
        {float(a.color.a), float(b.color.a), float(c.color.a)}}};
    std::array<float, 6> steps{};
    for (size_t k = 0; k < values.size(); ++k)
        steps[k] = (alongRow[0] * values[k][0] + alongRow[1] * values[k][1] + alongRow[2] * values[k][2]) / area2;
    const bool isOneColor = a.color == b.color && b.color == c.color;
    // Below this level nothing shows.
    const float faintest = edge - ramp / 2;
    const auto channel = [](float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };

    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto [firstStep, lastStep] = runOfRow(rowStart, alongRow, bias, area.width);
        if (firstStep <= lastStep) {
            std::array<float, 6> at{};
            for (size_t k = 0; k < values.size(); ++k) {
                const auto weight = [&](int i) { return static_cast<float>(rowStart[i] + firstStep * alongRow[i]); };
                at[k] = (weight(0) * values[k][0] + weight(1) * values[k][1] + weight(2) * values[k][2]) / area2;
            }
            uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
            const auto fixedPoint = [](float texels) {
                return static_cast<int32_t>(std::clamp(texels * pointSteps, -2e9f, 2e9f));
            };
            int32_t u = fixedPoint(at[0] - 0.5f);
            int32_t v = fixedPoint(at[1] - 0.5f);
            const int32_t uStep = fixedPoint(steps[0]);
            const int32_t vStep = fixedPoint(steps[1]);
            const int64_t lastColumn = std::min(area.x + lastStep, endColumn - 1);
            for (int64_t x = area.x + firstStep; x <= lastColumn; ++x, u += uStep, v += vStep) {
                const float level = x >= firstColumn ? levelAt(source, u, v) : faintest;
                if (level > faintest) {
                    const float coverage = std::min((level - edge) / ramp + 0.5f, 1.0f);
                    const auto alpha = static_cast<uint32_t>(coverage * 255 + 0.5f);
                    emit(row, x, y, alpha,
                        isOneColor ? a.color : Pixel{channel(at[2]), channel(at[3]), channel(at[4]), channel(at[5])});
                }
                if (!isOneColor) {
                    for (size_t k = 2; k < at.size(); ++k)
                        at[k] += steps[k];
                }
            }
        }
        for (int i = 0; i < 3; ++i)
            rowStart[i] += downRow[i];
    }
}

template <Mixing mixing>
void paintCoverage(
    const PixelPlane& target, const uint8_t* levels, const CanvasRect& bounds, const CanvasRect& area, Pixel color)
{
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
        const uint8_t* level = levels + static_cast<ptrdiff_t>(y - bounds.y) * bounds.width - bounds.x;
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (level[x])
                row[x] = painted<mixing>(row[x], uint32_t{level[x]} << 24 | 0xffffffu, color);
        }
    }
}

} // namespace

// Along a row the field's values are stepped in floating point from where the row enters the triangle, which an area
// that starts further along would round otherwise: the area cuts the rows, and the columns are skipped in the row.
void paintPixels(const PixelPlane& target, const PixelField& field, const CanvasRect& within)
{
    const bool isAdded = field.blending == Blending::Additive;
    eachFieldPixel(target, field, within, [&](uint32_t* row, int64_t x, int, uint32_t alpha, Pixel color) {
        const uint32_t texel = alpha << 24 | 0xffffffu;
        row[x] = isAdded ? painted<Mixing::Added>(row[x], texel, color) : painted<Mixing::Tinted>(row[x], texel, color);
    });
}

// What a field in one colour covers of each pixel is the same wherever it is painted, so that what it covers in all of
// its bounds, kept, paints any part of it.
void paintPixels(const PixelPlane& target, const PixelField& field, const CanvasRect& within, FieldCoverage& kept,
    PixelSource source)
{
    const auto& [a, b, c] = field.corners;
    FieldCoverage::Coverage* const coverage =
        source.picture && a.color == b.color && b.color == c.color ? kept.find({field, source}) : nullptr;
    const CanvasRect bounds = pixelsReached(target, field);
    const CanvasRect area = bounds.intersection(within);
    if (area.isEmpty())
        return;
    if (!coverage || (!coverage->levels && !kept.hasRoomFor(bounds)))
        return paintPixels(target, field, within);
    if (!coverage->levels) {
        kept.keep(*coverage, bounds);
        uint8_t* levels = coverage->levels.get();
        eachFieldPixel(target, field, bounds, [&](uint32_t*, int64_t x, int y, uint32_t alpha, Pixel) {
            levels[static_cast<ptrdiff_t>(y - bounds.y) * bounds.width + (x - bounds.x)] = static_cast<uint8_t>(alpha);
        });
    }
    if (field.blending == Blending::Additive)
        paintCoverage<Mixing::Added>(target, coverage->levels.get(), bounds, area, a.color);
    else
        paintCoverage<Mixing::Tinted>(target, coverage->levels.get(), bounds, area, a.color);
}

size_t FieldCoverage::KeyHash::operator()(const Key& key) const
{
    const PixelField& field = key.field;
    size_t hash = std::hash<const uint8_t*>()(field.source.levels);
    const auto add = [&](uint64_t part) { hash = hash * 1099511628211u ^ std::hash<uint64_t>()(part); };
    for (const CanvasVertex& corner : field.corners) {
        add(uint64_t{std::bit_cast<uint32_t>(corner.x)} << 32 | std::bit_cast<uint32_t>(corner.y));
        add(uint64_t{std::bit_cast<uint32_t>(corner.u)} << 32 | std::bit_cast<uint32_t>(corner.v));
        add(uint64_t{corner.color.r} << 24 | uint64_t{corner.color.g} << 16 | uint64_t{corner.color.b} << 8
            | corner.color.a);
    }
    add(uint64_t{std::bit_cast<uint32_t>(field.look.edge)} << 32 | std::bit_cast<uint32_t>(field.look.softness));
    add(static_cast<uint64_t>(field.clip.x) << 32 ^ static_cast<uint64_t>(field.clip.y) << 16
        ^ static_cast<uint64_t>(field.clip.width) << 8 ^ static_cast<uint64_t>(field.clip.height));
    add(key.source.picture);
    add(static_cast<uint64_t>(key.source.revision));
    return hash;
}

FieldCoverage::Coverage* FieldCoverage::find(const Key& key)
{
    const auto [found, isNew] = m_coverages.try_emplace(key);
    Coverage& coverage = found->second;
    coverage.lastFrame = m_frame;
    if (isNew)
        coverage.firstFrame = m_frame;
    return coverage.firstFrame == m_frame ? nullptr : &coverage;
}

bool FieldCoverage::hasRoomFor(const CanvasRect& bounds)
{
    const int64_t bytes = int64_t{bounds.width} * bounds.height;
    return makeRoom(m_coverages, bytes, m_bytes, m_mostBytes, m_frame, m_fullFrame, [this](Coverage& coverage) {
        coverage.levels.reset();
        m_bytes -= coverage.bytes;
        coverage.bytes = 0;
    });
}

void FieldCoverage::keep(Coverage& coverage, const CanvasRect& bounds)
{
    coverage.bytes = int64_t{bounds.width} * bounds.height;
    coverage.levels = std::make_unique<uint8_t[]>(static_cast<size_t>(coverage.bytes));
    m_bytes += coverage.bytes;
}

void FieldCoverage::endFrame(bool isNewScreen)
{
    for (auto each = m_coverages.begin(); each != m_coverages.end();) {
        if (m_frame - each->second.lastFrame >= framesKept || (isNewScreen && each->second.lastFrame < m_frame)) {
            m_bytes -= each->second.bytes;
            each = m_coverages.erase(each);
        } else {
            ++each;
        }
    }
    ++m_frame;
}

void FieldCoverage::clear()
{
    m_coverages.clear();
    m_bytes = 0;
}

size_t FieldCoverage::coverageCount() const
{
    return static_cast<size_t>(
        std::ranges::count_if(m_coverages, [](const auto& each) { return each.second.levels != nullptr; }));
}

} // namespace platform

namespace platform {

CanvasRect pixelsReached(const PixelPlane& target, const PixelFill& fill)
{
    return fill.area.intersection(wholePlane(target));
}

// Cut first, the place is rounded within the clip, which moves its edges by less than a pixel.
CanvasRect pixelsReached(const PixelPlane& target, const PixelCopy& copy)
{
    const CanvasRect place{copy.place.x - 1, copy.place.y - 1, copy.place.width + 2, copy.place.height + 2};
    return place.intersection(copy.clip).intersection(wholePlane(target));
}

CanvasRect pixelsReached(const PixelPlane& target, const PixelTriangle& triangle)
{
    const auto& [a, b, c] = triangle.corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    return CanvasRect{left >> 1, top >> 1, (right - left) >> 1, (bottom - top) >> 1}.intersection(
        triangle.clip.intersection(wholePlane(target)));
}

CanvasRect pixelsReached(const PixelPlane& target, const PixelField& field)
{
    const auto& [a, b, c] = field.corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom))
        return field.clip.intersection(wholePlane(target));
    return CanvasRect{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
        static_cast<int>(std::ceil(right) - std::floor(left)) + 1,
        static_cast<int>(std::ceil(bottom) - std::floor(top)) + 1}
        .intersection(field.clip.intersection(wholePlane(target)));
}

} // namespace platform
