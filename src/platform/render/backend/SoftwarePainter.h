#pragma once

#include "platform/render/backend/Canvas.h"

namespace platform {

/// Feeds one batch to SDL's software renderer in the shapes that it draws quickly and survives.
///
/// Upright rectangles become blits, which are also filtered. All else is cut into tiles, because that renderer
/// interpolates in 32-bit integers and reads outside the texture once a triangle is large enough to overflow them.
class SoftwarePainter {
public:
    SoftwarePainter(SDL_Renderer* renderer, SDL_Texture* texture, const CanvasRect& clip);
    /// For a picture that lies in `area` of a shared texture, to which the batch's texture points are relative.
    SoftwarePainter(SDL_Renderer* renderer, SDL_Texture* texture, const CanvasRect& area, const CanvasRect& clip);

    void paint(std::span<const CanvasVertex> vertices);

private:
    bool tryToBlit(std::span<const CanvasVertex, 6> pair);
    void paintInTiles(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
    void paintTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);

    SDL_Renderer* renderer;
    SDL_Texture* texture;
    CanvasRect clip;
    /// Of the picture.
    PixelSize textureSize;
    CanvasRect area;
    PixelSize pageSize;
};

} // namespace platform
