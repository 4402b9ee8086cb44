#pragma once

#include "platform/render/FieldLook.h"
#include "platform/render/Shader.h"
#include "platform/render/backend/Canvas.h"

#include <array>
#include <cstdint>

namespace platform {

/// 32-bit pixels, 0xAARRGGBB, with `pitch` pixels from the start of one row to the next.
struct PixelPlane {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;

    bool operator==(const PixelPlane&) const = default;
};

/// A rectangle of one colour, already cut to its clip. `isOpaque` replaces what is below without blending.
struct PixelFill {
    CanvasRect area;
    Pixel color;
    Blending blending = Blending::Alpha;
    bool isOpaque = false;

    bool operator==(const PixelFill&) const = default;
};

/// A rectangle of a texture, scaled with linear filtering to `place`, tinted, and cut to `clip`.
///
/// The software renderer cuts a scaled picture in one of two ways, and the result shows which: whole, where the place
/// is scaled first and then cut (`isCutAfterScaling`), or with its source rounded to whole texels once cut.
struct PixelCopy {
    PixelPlane source;
    CanvasRect from;
    CanvasRect place;
    CanvasRect clip;
    Pixel tint{255, 255, 255, 255};
    Blending blending = Blending::Alpha;
    bool mirrorsX = false;
    bool mirrorsY = false;
    bool isCutAfterScaling = false;

    bool operator==(const PixelCopy&) const = default;
};

/// A triangle, each corner in half pixels, with its own colour and, if textured, its texel.
struct PixelTriangle {
    struct Corner {
        int x = 0;
        int y = 0;
        Pixel color;
        int column = 0;
        int row = 0;

        bool operator==(const Corner&) const = default;
    };

    std::array<Corner, 3> corners;
    PixelPlane source;
    CanvasRect clip;
    Blending blending = Blending::Alpha;

    bool operator==(const PixelTriangle&) const = default;
};

/// One byte a texel, with `pitch` bytes from the start of one row to the next.
struct LevelPlane {
    const uint8_t* levels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;

    bool operator==(const LevelPlane&) const = default;
};

/// A triangle of a distance field, drawn in its corners' colours where the field, filtered between texels, reaches the
/// edge of `look`. Corners are in canvas pixels and in texels of the field.
struct PixelField {
    /// Their texture points count texels of the field.
    std::array<CanvasVertex, 3> corners;
    LevelPlane source;
    CanvasRect clip;
    Blending blending = Blending::Alpha;
    FieldLook look;

    bool operator==(const PixelField&) const = default;
};

/// Paints into `target` the pixels of `within` that the shape covers, in the very arithmetic of SDL's software
/// renderer, so that a frame painted here in bands matches one painted there pixel for pixel. Each pixel comes out the
/// same whatever `within` is, so a frame can be painted in parts: the bands of the painting threads, or only where it
/// changed.
void paintPixels(const PixelPlane& target, const PixelFill& fill, const CanvasRect& within);
void paintPixels(const PixelPlane& target, const PixelCopy& copy, const CanvasRect& within);
void paintPixels(const PixelPlane& target, const PixelTriangle& triangle, const CanvasRect& within);
/// A field has no counterpart in the software renderer: it is painted only here, in the same blending arithmetic.
void paintPixels(const PixelPlane& target, const PixelField& field, const CanvasRect& within);

/// Every pixel that painting the shape may change lies in this rectangle of `target`.
CanvasRect pixelsReached(const PixelPlane& target, const PixelFill& fill);
CanvasRect pixelsReached(const PixelPlane& target, const PixelCopy& copy);
CanvasRect pixelsReached(const PixelPlane& target, const PixelTriangle& triangle);
CanvasRect pixelsReached(const PixelPlane& target, const PixelField& field);

} // namespace platform
