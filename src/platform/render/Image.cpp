/*
 * Keeps a picture as one block of pixels, row after row, and does the work that needs no file
 * format: checked access, blending, scaling and greying. Access by coordinates goes through
 * offsetOf(), which raises a fault outside the picture, so draw() clips its loops before it
 * touches a pixel. resized() and greyscale() leave their source alone and return a new picture.
 */
#include "platform/render/Image.h"

#include "platform/base/Fault.h"

#include <algorithm>

#include <stb_image_resize.h>

namespace platform {

namespace {

Pixel blendOver(Pixel top, Pixel bottom)
{
    // Also keeps `total` above zero for the division below: past this line both bottom.a and 255 -
    // top.a are at least 1.
    if (top.a == 255 || bottom.a == 0)
        return top;
    // Each colour counts by its share of the final alpha. A top alpha of 128 over an opaque pixel
    // gives weights of 32640 and 32385, which add up to 65025, or an alpha of 255.
    const int topWeight = top.a * 255;
    const int bottomWeight = bottom.a * (255 - top.a);
    const int total = topWeight + bottomWeight;
    const auto mix = [&](int a, int b) { return static_cast<uint8_t>((a * topWeight + b * bottomWeight) / total); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), static_cast<uint8_t>(total / 255)};
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : m_size{std::max(width, 0), std::max(height, 0)}
    , m_pixels(static_cast<size_t>(m_size.width) * m_size.height, fill)
{
}

Image Image::placeholder(PixelSize size)
{
    constexpr int square = 16;
    constexpr Pixel magenta{255, 0, 255, 255};
    constexpr Pixel black{0, 0, 0, 255};

    Image image(size.width, size.height);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = (x / square + y / square) % 2 == 0 ? magenta : black;
    }
    return image;
}

size_t Image::offsetOf(int x, int y) const
{
    if (x < 0 || x >= width())
        throwIndexFault(x, width());
    if (y < 0 || y >= height())
        throwIndexFault(y, height());
    return static_cast<size_t>(y) * width() + x;
}

Pixel& Image::at(int x, int y)
{
    return m_pixels[offsetOf(x, y)];
}

Pixel Image::at(int x, int y) const
{
    return m_pixels[offsetOf(x, y)];
}

void Image::draw(const Image& other, int x, int y)
{
    // Clips to the part that overlaps. With x = -3 the loop starts at column 0 and reads column 3
    // of `other`.
    const int right = std::min(width(), x + other.width());
    const int bottom = std::min(height(), y + other.height());
    for (int row = std::max(y, 0); row < bottom; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            Pixel& target = at(column, row);
            target = blendOver(other.at(column - x, row - y), target);
        }
    }
}

Image Image::resized(PixelSize size) const
{
    constexpr int channels = 4;
    constexpr int alphaChannel = 3;

    Image result(size.width, size.height);
    if (!m_pixels.empty() && !result.m_pixels.empty()) {
        stbir_resize_uint8_srgb(&m_pixels[0].r, width(), height(), 0, &result.m_pixels[0].r, result.width(),
            result.height(), 0, channels, alphaChannel, 0);
    }
    return result;
}

Image Image::greyscale() const
{
    Image result = *this;
    for (Pixel& pixel : result.m_pixels) {
        // The weights add up to 256, so white stays at 255.
        const auto luma = static_cast<uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256);
        pixel = {luma, luma, luma, pixel.a};
    }
    return result;
}

} // namespace platform
