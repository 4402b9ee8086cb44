#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Image;

/// The pixels of one glyph, as straight-alpha RGBA rows from the top, and where they sit against the pen.
struct GlyphBitmap {
    static constexpr int channels = 4;

    int width = 0;
    int height = 0;
    int left = 0; ///< Pixels from the pen to the left edge.
    int top = 0; ///< Pixels from the baseline up to the top edge.
    std::vector<uint8_t> pixels;

    /// White but fully transparent, so that filtering at a glyph's edge does not darken it.
    static GlyphBitmap blank(int width, int height);

    bool isEmpty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return pixels.data() + (y * width + x) * channels; }
    const uint8_t* at(int x, int y) const { return pixels.data() + (y * width + x) * channels; }

    /// Without its transparent margins.
    GlyphBitmap trimmed() const;
    /// Centred in a larger transparent frame.
    GlyphBitmap framed(int frameWidth, int frameHeight) const;
    GlyphBitmap resized(int newWidth, int newHeight) const;
    /// A white silhouette that reaches `radius` pixels further out and fades over `softness` pixels.
    GlyphBitmap grown(float radius, float softness) const;

    /// Replaces the image's pixels from (x, y) on. It has to fit.
    void copyTo(Image& image, int x, int y) const;
};

} // namespace platform
