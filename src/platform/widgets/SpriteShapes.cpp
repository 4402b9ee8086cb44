/*
 * Turns a sprite's type into quads, working in fractions of the area from (0, 0) at the bottom
 * left to (1, 1) at the top right. Whole, sliced, tiled and straight fills go through addPart(),
 * which places the fractions in the area; a radial fill builds its corners itself. Each quad
 * carries the same colour and texture into the shared geometry.
 */
#include "platform/widgets/SpriteShapes.h"

#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr Rect whole{0, 0, 1, 1};
// Bounds a tiled sprite to 64 by 64 tiles, or 4096 quads, however small its picture.
constexpr float mostTilesPerSide = 64;

/// Where a clock hand, at that fraction of a turn, leaves the unit square.
Vec2 rimPoint(float turn)
{
    // Sine before cosine starts at the top and runs clockwise. Dividing by the longer component
    // reaches the rim: turn 0 gives (0.5, 1), and 0.125 gives the corner (1, 1).
    const Vec2 direction{std::sin(2 * pi * turn), std::cos(2 * pi * turn)};
    return Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

SpriteShapes::SpriteShapes(WidgetGeometry& geometry, Rect area, Color color, Shared<Texture> texture)
    : geometry(geometry)
    , area(area)
    , color(color)
    , texture(std::move(texture))
{
}

void SpriteShapes::addPart(Vec2 from, Vec2 to, Rect uvArea)
{
    // Drops pieces without extent, such as the rim of a zero border or a fill of 0.
    if (to.x <= from.x || to.y <= from.y)
        return;
    const auto placed = [this](Vec2 fraction) {
        return Vec2{area.x + fraction.x * area.width, area.y + fraction.y * area.height};
    };
    geometry.addQuad(WidgetGeometry::rectangle(placed(from), placed(to), uvArea, color), texture);
}

void SpriteShapes::addWhole()
{
    addPart({0, 0}, {1, 1}, whole);
}

void SpriteShapes::addSliced(Vec2 size, Vec2 naturalSize, Border border)
{
    if (size.x <= 0 || size.y <= 0 || naturalSize.x <= 0 || naturalSize.y <= 0)
        return;
    // When the rim does not fit, all of it shrinks alike, so that round corners stay round.
    const float fit =
        1 / std::max({1.0f, (border.left + border.right) / size.x, (border.top + border.bottom) / size.y});
    // Places divide by the shown size and texture coordinates by the natural one, so only the
    // middle stretches. A left border of 20 ends at 0.2 of a width of 100, but at 0.4 of a picture
    // 50 wide. With borders of 30 and 30 in a width of 40, fit is 2/3 and both rims end at 0.5.
    const float xs[] = {0, border.left * fit / size.x, 1 - border.right * fit / size.x, 1};
    const float ys[] = {0, border.bottom * fit / size.y, 1 - border.top * fit / size.y, 1};
    const float us[] = {0, border.left / naturalSize.x, 1 - border.right / naturalSize.x, 1};
    const float vs[] = {0, border.bottom / naturalSize.y, 1 - border.top / naturalSize.y, 1};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            addPart({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                Rect::between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
        }
    }
}

void SpriteShapes::addTiled(Vec2 size, Vec2 naturalSize)
{
    if (naturalSize.x <= 0 || naturalSize.y <= 0)
        return;
    // The counts keep their fraction: a width of 160 with tiles of 64 gives 2.5 columns, the last
    // one cut to half a tile. Past the limit, the tiles stretch to cover the area.
    const float columns = std::min(size.x / naturalSize.x, mostTilesPerSide);
    const float rows = std::min(size.y / naturalSize.y, mostTilesPerSide);
    for (float row = 0; row < rows; ++row) {
        const float height = std::min(rows - row, 1.0f);
        for (float column = 0; column < columns; ++column) {
            const float width = std::min(columns - column, 1.0f);
            // Rows run down from the top, so a cut last row shows the upper part of the picture.
            addPart({column / columns, 1 - (row + height) / rows}, {(column + width) / columns, 1 - row / rows},
                {0, 1 - height, width, height});
        }
    }
}

void SpriteShapes::addFilled(Sprite::FillDirection direction, float amount, bool inverted)
{
    // A full radial fill is the plain rectangle below.
    if (direction == Sprite::FillDirection::Radial && amount < 1)
        return addSector(amount, inverted);
    const float start = inverted ? 1 - amount : 0;
    const Rect part =
        direction == Sprite::FillDirection::Horizontal ? Rect{start, 0, amount, 1} : Rect{0, start, 1, amount};
    addPart({part.xMin(), part.yMin()}, {part.xMax(), part.yMax()}, part);
}

void SpriteShapes::addSector(float amount, bool inverted)
{
    const auto vertexAt = [this](Vec2 point) {
        return Vertex{Vec3::from(Vec2{area.x, area.y} + point * area.size()), point, color};
    };
    // Stopping at the amount folds the last quad: at 0.3 the second one starts at 0.25, and both
    // its other rim points lie at 0.3. A negative turn runs anticlockwise.
    const auto rimVertex = [&](float turn) { return vertexAt(rimPoint(std::min(turn, amount) * (inverted ? -1 : 1))); };
    // One quad for each quarter: the centre, the quarter's start, the square's corner and the quarter's end.
    for (float turn = 0; turn < amount; turn += 0.25f)
        geometry.addQuad(
            {vertexAt({0.5f, 0.5f}), rimVertex(turn), rimVertex(turn + 0.125f), rimVertex(turn + 0.25f)}, texture);
}

} // namespace platform
