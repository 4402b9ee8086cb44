#pragma once

#include "platform/render/Pixel.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A width and a height in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A picture in main memory. Rows run from the top down, as they do in files.
class Image {
public:
    static constexpr int largestSide = 4096;
    /// The JPEG quality, from 1 to 100, that the encoder uses unless told otherwise.
    static constexpr int defaultJpegQuality = 75;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads PNG, JPEG or SVG. Gives nothing for other, damaged or oversized data.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads a picture file as decode() reads its bytes.
    static std::optional<Image> load(const std::string& path);
    /// Draws SVG text to fit `size`, or at its own size when that is empty.
    static std::optional<Image> fromSvg(std::string_view text, PixelSize size = {});
    /// Whether the bytes are SVG text, which can be drawn at any size.
    static bool isSvg(std::string_view bytes);
    /// The size that a PNG, JPEG or SVG declares, found without decoding it.
    static std::optional<PixelSize> declaredSize(std::string_view bytes);
    /// The chequer that is shown in place of a picture that cannot be read.
    static Image placeholder(PixelSize size = {64, 64});

    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    PixelSize size() const { return m_size; }

    Pixel& at(int x, int y);
    Pixel at(int x, int y) const;
    std::span<Pixel> pixels() { return m_pixels; }
    std::span<const Pixel> pixels() const { return m_pixels; }

    /// Blends `other` over this picture with its top left corner at (x, y).
    void draw(const Image& other, int x, int y);
    Image resized(PixelSize size) const;
    Image greyscale() const;

    std::string encodePng() const;
    /// Opaque: the alpha channel is dropped. Empty for an empty picture.
    std::string encodeJpeg(int quality = defaultJpegQuality) const;
    bool savePng(const std::string& path) const;

private:
    size_t offsetOf(int x, int y) const;

    PixelSize m_size;
    std::vector<Pixel> m_pixels;
};

} // namespace platform
