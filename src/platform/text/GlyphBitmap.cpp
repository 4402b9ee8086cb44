/*
 * Derives new glyph pictures from existing ones: trimmed, framed, resized, or grown into a soft
 * silhouette. Trimming, framing and growing move left and top along, so the ink keeps its place
 * against the pen. Resampling and blurring handle one axis per call and transpose their result, so
 * they have to be called in pairs with width and height swapped the second time. Growing frames
 * the picture with enough room first, then dilates, blurs and trims it.
 */
#include "platform/text/GlyphBitmap.h"

#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr int alphaChannel = 3;

// Rounds to the nearest byte, 254.6 to 255. The clamping matters because the resampling filter can
// overshoot at sharp edges, below 0 as well as above 255.
uint8_t toByte(float value)
{
    return value <= 0 ? 0 : value >= 255 ? 255 : static_cast<uint8_t>(value + 0.5f);
}

// The weight is 1 at distance 0, 0.5625 at 0.5, 0 at 1 and -0.0625 at 1.5. The negative part keeps
// edges crisp.
float catmullRom(float x)
{
    x = std::abs(x);
    if (x < 1)
        return (1.5f * x - 2.5f) * x * x + 1;
    return x < 2 ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

/// Resamples every row to `newWidth` and transposes the result, so that two calls resize a picture.
std::vector<float> resampleRows(const std::vector<float>& source, int width, int height, int newWidth)
{
    constexpr int channels = GlyphBitmap::channels;
    const float step = static_cast<float>(width) / newWidth;
    // Shrinking widens the filter so that no source pixel is skipped: from 100 to 25 pixels the
    // step is 4, and taps reach 8 pixels to each side. Enlarging keeps it at its natural width.
    const float spread = std::max(step, 1.0f);
    std::vector<float> result(static_cast<size_t>(newWidth) * height * channels);

    for (int x = 0; x < newWidth; ++x) {
        // Pixel centres are aligned, not corners: with a step of 4, target pixel 0 is centred on
        // 1.5, the middle of source pixels 0 to 3.
        const float center = (x + 0.5f) * step - 0.5f;
        const int first = static_cast<int>(std::ceil(center - 2 * spread));
        const int last = static_cast<int>(std::floor(center + 2 * spread));
        float total = 0;
        for (int tap = first; tap <= last; ++tap)
            total += catmullRom((tap - center) / spread);

        for (int tap = first; tap <= last; ++tap) {
            // Dividing by the total makes the weights add up to 1, so a flat area keeps its value
            // wherever the taps fall.
            const float weight = catmullRom((tap - center) / spread) / total;
            // Taps beyond either end repeat the edge pixel.
            const float* from = source.data() + std::clamp(tap, 0, width - 1) * channels;
            float* to = result.data() + x * height * channels;
            for (int y = 0; y < height; ++y, from += width * channels, to += channels) {
                for (int channel = 0; channel < channels; ++channel)
                    to[channel] += from[channel] * weight;
            }
        }
    }
    return result;
}

/// The strongest coverage that a round brush of `radius` picks up around each cell.
std::vector<float> dilate(const std::vector<float>& coverage, int width, int height, float radius)
{
    std::vector<float> result = coverage;
    const float* source = coverage.data();
    float* target = result.data();
    // Coverage is at most 1, so a pixel adds nothing at a distance of radius + 1 or more, and this
    // reach is enough.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const int side = 2 * reach + 1;

    std::vector<float> brushCells(static_cast<size_t>(side) * side);
    float* brush = brushCells.data();
    // Each cell holds the radius minus its distance from the centre. With radius 2, a cell 2 away
    // holds 0, so a full pixel gives it coverage 1 and a half-covered one 0.5; a cell 3 away holds
    // -1 and gets nothing.
    for (int cell = 0; cell < side * side; ++cell)
        brush[cell] = radius - static_cast<float>(std::hypot(cell % side - reach, cell / side - reach));

    // Cells within reach of the border are not used as sources, which keeps the brush inside the
    // buffer. The caller has to leave that much clear margin around the ink.
    for (int y = reach; y < height - reach; ++y) {
        for (int x = reach; x < width - reach; ++x) {
            const float* here = source + y * width + x;
            // A pixel with four full neighbours is skipped to save time, as the pixels along the
            // edge reach further out.
            const bool isInterior = here[-1] >= 1 && here[1] >= 1 && here[-width] >= 1 && here[width] >= 1;
            if (*here <= 0 || isInterior)
                continue;
            // A pixel's coverage tells how far the true edge reaches into it, which keeps the outline smooth.
            const float* stroke = brush;
            for (int row = y - reach; row <= y + reach; ++row) {
                float* to = target + row * width + x - reach;
                for (int column = 0; column < side; ++column, ++stroke, ++to) {
                    if (*stroke + *here > *to)
                        *to = *stroke + *here > 1 ? 1 : *stroke + *here;
                }
            }
        }
    }
    return result;
}

/// Box-blurs every row and transposes the result, so that two calls blur both ways.
std::vector<float> blurRows(const std::vector<float>& source, int width, int height, int reach)
{
    std::vector<float> result(source.size());
    float* target = result.data();
    for (int y = 0; y < height; ++y) {
        const float* row = source.data() + y * width;
        float sum = 0;
        // The running sum starts before the row so that the window is filled by the time x is 0.
        // Cells outside the row count as 0: with reach 1, the row 0 3 0 becomes 1 1 1.
        for (int x = -reach; x < width; ++x) {
            if (x + reach < width)
                sum += row[x + reach];
            if (x - reach > 0)
                sum -= row[x - reach - 1];
            if (x >= 0)
                target[x * height + y] = sum / (2 * reach + 1);
        }
    }
    return result;
}

} // namespace

GlyphBitmap GlyphBitmap::blank(int width, int height)
{
    GlyphBitmap bitmap{.width = width, .height = height};
    bitmap.pixels.resize(static_cast<size_t>(width) * height * channels);
    uint8_t* data = bitmap.pixels.data();
    const int size = width * height * channels;
    for (int i = 0; i < size; ++i)
        data[i] = i % channels == alphaChannel ? 0 : 255;
    return bitmap;
}

GlyphBitmap GlyphBitmap::trimmed() const
{
    // The bounds start inside out, so maxX is still -1 if no pixel has any alpha.
    int minX = width, maxX = -1, minY = height, maxY = -1;
    const uint8_t* alpha = pixels.data() + alphaChannel;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, alpha += channels) {
            if (*alpha == 0)
                continue;
            minX = x < minX ? x : minX;
            maxX = x > maxX ? x : maxX;
            minY = y < minY ? y : minY;
            maxY = y;
        }
    }
    if (maxX < 0)
        return {};

    GlyphBitmap result = blank(maxX - minX + 1, maxY - minY + 1);
    result.left = left + minX;
    // Rows run down while top is measured up, so cutting 2 clear rows off a top of 10 leaves 8.
    result.top = top - minY;
    for (int y = 0; y < result.height; ++y)
        std::memcpy(result.at(0, y), at(minX, minY + y), result.width * channels);
    return result;
}

// The frame must be at least as large as the picture. An odd spare pixel goes to the right or
// bottom: width 5 in a frame of 8 gets 1 on the left and 2 on the right.
GlyphBitmap GlyphBitmap::framed(int frameWidth, int frameHeight) const
{
    const int marginX = (frameWidth - width) / 2;
    const int marginY = (frameHeight - height) / 2;
    GlyphBitmap result = blank(frameWidth, frameHeight);
    result.left = left - marginX;
    result.top = top + marginY;
    for (int y = 0; y < height && width > 0; ++y)
        std::memcpy(result.at(marginX, marginY + y), at(0, y), width * channels);
    return result;
}

// Left and top of the result stay 0; they are neither copied nor scaled.
GlyphBitmap GlyphBitmap::resized(int newWidth, int newHeight) const
{
    GlyphBitmap result = blank(newWidth, newHeight);
    if (isEmpty() || result.isEmpty())
        return result;

    // Weighting colours by their alpha keeps invisible pixels from tinting the edge.
    std::vector<float> samples(pixels.size());
    const uint8_t* pixel = pixels.data();
    for (float *sample = samples.data(), *end = sample + samples.size(); sample != end;
        sample += channels, pixel += channels) {
        for (int channel = 0; channel < alphaChannel; ++channel)
            sample[channel] = pixel[channel] * pixel[alphaChannel];
        sample[alphaChannel] = pixel[alphaChannel];
    }

    // The inner call returns newWidth rows of height samples each, so the outer one resizes the
    // height and turns the picture upright again.
    samples = resampleRows(resampleRows(samples, width, height, newWidth), height, newWidth, newHeight);

    uint8_t* to = result.pixels.data();
    for (float *sample = samples.data(), *end = sample + samples.size(); sample != end;
        sample += channels, to += channels) {
        to[alphaChannel] = toByte(sample[alphaChannel]);
        // Dividing by the filtered alpha undoes the weighting: colour 200 at alpha 51 was stored
        // as 10200 and comes back as 200. Testing the rounded alpha first avoids dividing by zero.
        for (int channel = 0; channel < alphaChannel; ++channel)
            to[channel] = to[alphaChannel] == 0 ? 0 : toByte(sample[channel] / sample[alphaChannel]);
    }
    return result;
}

GlyphBitmap GlyphBitmap::grown(float radius, float softness) const
{
    if (isEmpty())
        return {};

    constexpr int blurPasses = 2;
    // Each pass takes half the softness, and one below 1 pixel rounds to no blur at all.
    const int blurReach = static_cast<int>(std::lround(softness / blurPasses));
    // Room for the brush's reach plus that of both blurs: radius 2 and softness 6 give 2 + 1 + 2 *
    // 3 = 9 pixels on each side.
    const int margin = static_cast<int>(std::ceil(radius)) + 1 + blurPasses * blurReach;
    const GlyphBitmap source = framed(width + 2 * margin, height + 2 * margin);
    const int count = source.width * source.height;

    std::vector<float> coverage(count);
    for (int i = 0; i < count; ++i)
        coverage[i] = source.pixels[i * channels + alphaChannel] / 255.0f;
    if (radius > 0)
        coverage = dilate(coverage, source.width, source.height, radius);
    // Each pass blurs across, then down on the transposed picture. Two box blurs in a row give a
    // gradual falloff instead of a straight ramp.
    for (int pass = 0; pass < blurPasses && blurReach > 0; ++pass) {
        coverage = blurRows(coverage, source.width, source.height, blurReach);
        coverage = blurRows(coverage, source.height, source.width, blurReach);
    }

    GlyphBitmap result = blank(source.width, source.height);
    result.left = source.left;
    result.top = source.top;
    for (int i = 0; i < count; ++i)
        result.pixels[i * channels + alphaChannel] = toByte(coverage[i] * 255);
    return result.trimmed();
}

void GlyphBitmap::copyTo(Image& image, int x, int y) const
{
    // Rows are copied as raw bytes, which needs an image pixel to be exactly four bytes.
    // Transparent pixels overwrite too; nothing is blended.
    static_assert(sizeof(Pixel) == channels);
    for (int row = 0; row < height && width > 0; ++row)
        std::memcpy(&image.at(x, y + row), at(0, row), width * channels);
}

} // namespace platform
