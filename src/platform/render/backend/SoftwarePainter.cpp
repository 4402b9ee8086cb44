#include "platform/render/backend/SoftwarePainter.h"

#include "platform/render/backend/Polygon.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace platform {

namespace {

constexpr int tileSide = 256;
/// A scaled blit goes through a buffer of its whole size, even where it is clipped.
constexpr float largestBlitSide = 4096;
constexpr int largestClippedTexel = 3;
constexpr float positionTolerance = 0.01f;
constexpr float textureTolerance = 1e-5f;

bool isNear(float a, float b, float tolerance)
{
    return std::abs(a - b) <= tolerance;
}

int rounded(float value)
{
    return static_cast<int>(std::floor(value + 0.5f));
}

SDL_Rect roundedRect(float left, float top, float right, float bottom)
{
    return {rounded(left), rounded(top), rounded(right) - rounded(left), rounded(bottom) - rounded(top)};
}

/// Which corners of the rectangle a triangle sits on, a bit for each; 0 if it strays in place, texture or colour.
int cornersCovered(
    std::span<const CanvasVertex, 3> triangle, const CanvasVertex& topLeft, const CanvasVertex& bottomRight)
{
    int corners = 0;
    for (const CanvasVertex& vertex : triangle) {
        const bool isLeft = isNear(vertex.x, topLeft.x, positionTolerance);
        const bool isTop = isNear(vertex.y, topLeft.y, positionTolerance);
        const CanvasVertex& column = isLeft ? topLeft : bottomRight;
        const CanvasVertex& row = isTop ? topLeft : bottomRight;
        const bool isInPlace =
            isNear(vertex.x, column.x, positionTolerance) && isNear(vertex.y, row.y, positionTolerance);
        const bool isUnturned =
            isNear(vertex.u, column.u, textureTolerance) && isNear(vertex.v, row.v, textureTolerance);
        if (!isInPlace || !isUnturned || vertex.color != topLeft.color)
            return 0;
        corners |= 1 << ((isLeft ? 0 : 1) + (isTop ? 0 : 2));
    }
    return corners;
}

bool formRectangle(int firstCorners, int secondCorners)
{
    const auto [fewer, more] = std::minmax(firstCorners, secondCorners);
    return (fewer == 0b1011 && more == 0b1101) || (fewer == 0b0111 && more == 0b1110);
}

/// The first and the last tile that the stretch between three coordinates touches, within the clip.
std::pair<int, int> tileRange(std::initializer_list<float> coordinates, int clipStart, int clipLength)
{
    const auto [low, high] = std::minmax(coordinates);
    const auto tileOf = [&](float value) {
        return static_cast<int>(std::clamp<float>(value, clipStart, clipStart + clipLength - 1)) / tileSide;
    };
    return {tileOf(low), tileOf(high)};
}

} // namespace

SoftwarePainter::SoftwarePainter(SDL_Renderer* renderer, const Batch& batch, PixelBands* bands)
    : renderer(renderer)
    , texture(batch.texture)
    , texels(batch.texels)
    , clip(batch.clip)
    , blending(batch.blending)
    , bands(bands)
    , isTextured(texture || texels.pixels)
    , paintsItself(bands && (!texture || texels.pixels))
{
    if (texture)
        SDL_QueryTexture(texture, nullptr, nullptr, &textureSize.width, &textureSize.height);
    pageSize = textureSize;
    area = {0, 0, textureSize.width, textureSize.height};
    if (isTextured && !batch.area.isEmpty()) {
        area = batch.area;
        textureSize = {area.width, area.height};
    }
}

void SoftwarePainter::paint(std::span<const CanvasVertex> vertices)
{
    while (vertices.size() >= 3) {
        if (vertices.size() >= 6 && tryToBlit(vertices.first<6>())) {
            vertices = vertices.subspan(6);
        } else {
            paintInTiles(vertices[0], vertices[1], vertices[2]);
            vertices = vertices.subspan(3);
        }
    }
}

bool SoftwarePainter::tryToBlit(std::span<const CanvasVertex, 6> pair)
{
    const auto [topLeft, bottomRight] = std::ranges::minmax(pair, {}, [](const CanvasVertex& v) { return v.x + v.y; });
    if (!formRectangle(cornersCovered(pair.first<3>(), topLeft, bottomRight),
            cornersCovered(pair.last<3>(), topLeft, bottomRight)))
        return false;
    if (bottomRight.x - topLeft.x > largestBlitSide || bottomRight.y - topLeft.y > largestBlitSide)
        return false;

    const SDL_Rect place = roundedRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    const Pixel color = topLeft.color;
    if (SDL_RectEmpty(&place))
        return true;
    if (!isTextured && paintsItself) {
        paintItself(PixelFill{CanvasRect{place.x, place.y, place.w, place.h}.intersection(clip), color, blending});
        return true;
    }
    if (!isTextured) {
        lendPixels();
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &place);
        return true;
    }

    const auto [left, right] = std::minmax(topLeft.u, bottomRight.u);
    const auto [top, bottom] = std::minmax(topLeft.v, bottomRight.v);
    const auto [width, height] = textureSize;
    SDL_Rect source = roundedRect(left * width, top * height, right * width, bottom * height);
    source = {
        std::min(source.x, width - 1), std::min(source.y, height - 1), std::max(source.w, 1), std::max(source.h, 1)};
    const int flip =
        (topLeft.u > bottomRight.u ? SDL_FLIP_HORIZONTAL : 0) | (topLeft.v > bottomRight.v ? SDL_FLIP_VERTICAL : 0);

    // SDL clips a plain scaled blit to whole texels, which shifts or loses a picture whose texels are large. A turned
    // one is scaled before it is clipped, and flipping both ways undoes half a turn.
    const bool isClipped = place.x < clip.x || place.y < clip.y || place.x + place.w > clip.x + clip.width
        || place.y + place.h > clip.y + clip.height;
    const bool turns =
        isClipped && (place.w > source.w * largestClippedTexel || place.h > source.h * largestClippedTexel);
    const int unturn = turns ? SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL : 0;

    if (paintsItself) {
        // A turned or mirrored picture is scaled whole, as is one that reaches past the canvas.
        const PixelPlane& target = bands->target();
        const bool isPastCanvas =
            place.x < 0 || place.y < 0 || place.x + place.w > target.width || place.y + place.h > target.height;
        paintItself(PixelCopy{texels, {source.x, source.y, source.w, source.h}, {place.x, place.y, place.w, place.h},
            clip, color, blending, (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0,
            turns || isPastCanvas});
        return true;
    }

    // SDL reads the picture where it lies on its texture.
    source.x += area.x;
    source.y += area.y;
    lendPixels();
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyEx(
        renderer, texture, &source, &place, turns ? 180 : 0, nullptr, static_cast<SDL_RendererFlip>(flip ^ unturn));
    return true;
}

void SoftwarePainter::paintInTiles(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c)
{
    const Polygon<CanvasVertex> triangle(a, b, c);
    const auto [firstColumn, lastColumn] = tileRange({a.x, b.x, c.x}, clip.x, clip.width);
    const auto [firstRow, lastRow] = tileRange({a.y, b.y, c.y}, clip.y, clip.height);

    for (int row = firstRow; row <= lastRow; ++row) {
        const auto band =
            triangle.between(row * tileSide, (row + 1) * tileSide, [](const CanvasVertex& v) { return v.y; });
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const auto tile =
                band.between(column * tileSide, (column + 1) * tileSide, [](const CanvasVertex& v) { return v.x; });
            tile.forEachTriangle([this](const auto&... corners) { paintTriangle(corners...); });
        }
    }
}

// One triangle to a call, or SDL would pair them up into rectangles itself and lose the turn of their texture.
void SoftwarePainter::paintTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c)
{
    // SDL truncates positions, and would sample one texel past the edge at a texture coordinate of 1.
    const float lastU = isTextured ? 1 - 0.5f / textureSize.width : 0;
    const float lastV = isTextured ? 1 - 0.5f / textureSize.height : 0;
    // SDL takes the texel that a texture point falls in, so on a shared texture the point moves to the middle of the
    // same texel of the picture's area.
    const bool isShared = texture && (area.width != pageSize.width || area.height != pageSize.height);
    const auto onPage = [&](float point, int start, int length, int pageLength) {
        return isShared ? (start + std::floor(point * length) + 0.5f) / pageLength : point;
    };
    const auto convert = [&](const CanvasVertex& vertex) {
        const Pixel color = vertex.color;
        return SDL_Vertex{{vertex.x + 0.5f, vertex.y + 0.5f}, {color.r, color.g, color.b, color.a},
            {std::clamp(vertex.u, 0.f, lastU), std::clamp(vertex.v, 0.f, lastV)}};
    };
    SDL_Vertex corners[] = {convert(a), convert(b), convert(c)};
    if (paintsItself) {
        // As SDL takes them: truncated to whole pixels and texels, the pixels counted in halves, and no corner on the
        // texels' far edge.
        PixelTriangle triangle{{}, texels, clip, blending};
        for (int i = 0; i < 3; ++i) {
            const SDL_Vertex& vertex = corners[i];
            triangle.corners[i] = {static_cast<int>(vertex.position.x) * 2, static_cast<int>(vertex.position.y) * 2,
                {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                static_cast<int>(vertex.tex_coord.x * textureSize.width),
                static_cast<int>(vertex.tex_coord.y * textureSize.height)};
        }
        if (isTextured) {
            const auto pullBack = [&](int PixelTriangle::Corner::* coordinate) {
                const auto [low, high] = std::minmax({triangle.corners[0].*coordinate, triangle.corners[1].*coordinate,
                    triangle.corners[2].*coordinate});
                if (high > low) {
                    for (PixelTriangle::Corner& corner : triangle.corners)
                        if (corner.*coordinate == high)
                            --(corner.*coordinate);
                }
            };
            pullBack(&PixelTriangle::Corner::column);
            pullBack(&PixelTriangle::Corner::row);
        }
        paintItself(triangle);
        return;
    }
    for (SDL_Vertex& corner : corners)
        corner.tex_coord = {onPage(corner.tex_coord.x, area.x, area.width, pageSize.width),
            onPage(corner.tex_coord.y, area.y, area.height, pageSize.height)};
    lendPixels();
    SDL_RenderGeometry(renderer, texture, corners, 3, nullptr, 0);
}

void SoftwarePainter::lendPixels()
{
    if (bands)
        bands->lend();
}

template <typename Shape>
void SoftwarePainter::paintItself(const Shape& shape)
{
    // What SDL has queued goes to the pixels first.
    if (bands->takeBack())
        SDL_RenderFlush(renderer);
    bands->add(shape);
}

} // namespace platform
