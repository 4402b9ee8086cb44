#pragma once

#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/PixelBands.h"

namespace platform {

/// Feeds one batch to SDL's software renderer in the shapes that it draws quickly and survives.
///
/// Upright rectangles become blits, which are also filtered. All else is cut into tiles, because that renderer
/// interpolates in 32-bit integers and reads outside the texture once a triangle is large enough to overflow them.
///
/// Given bands, it paints the rectangles and the untextured triangles itself, into the renderer's pixels and in that
/// renderer's own arithmetic, so that the picture is the same; the texture's pixels then come in `texels`. Textured
/// triangles still go to SDL, once what is queued for the bands has been painted.
class SoftwarePainter {
public:
    struct Batch {
        /// Null for a picture whose texels only the canvas keeps, which then paints it in bands.
        SDL_Texture* texture = nullptr;
        PixelPlane texels;
        CanvasRect clip;
        Blending blending = Blending::Alpha;
        /// Where the picture lies on the texture, to which the texture points are relative; empty for all of it.
        /// Then `texels` hold the picture's pixels only.
        CanvasRect area;
    };

    SoftwarePainter(SDL_Renderer* renderer, const Batch& batch, PixelBands* bands = nullptr);

    void paint(std::span<const CanvasVertex> vertices);

private:
    bool tryToBlit(std::span<const CanvasVertex, 6> pair);
    void paintInTiles(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
    void paintTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);

    void lendPixels();
    template <typename Shape>
    void paintItself(const Shape& shape);

    SDL_Renderer* renderer;
    SDL_Texture* texture;
    PixelPlane texels;
    CanvasRect clip;
    Blending blending;
    PixelBands* bands;
    bool isTextured;
    bool paintsItself;
    /// Of the picture.
    PixelSize textureSize;
    CanvasRect area;
    PixelSize pageSize;
};

} // namespace platform
