#pragma once

#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetGeometry.h"

namespace platform {

/// Cuts a picture into the quads of each type of sprite.
class SpriteShapes {
public:
    SpriteShapes(WidgetGeometry& geometry, Rect area, Color color, Shared<Texture> texture);

    void addWhole();
    /// Both sizes are in the units of the border.
    void addSliced(Vec2 size, Vec2 naturalSize, Border border);
    void addTiled(Vec2 size, Vec2 naturalSize);
    void addFilled(Sprite::FillDirection direction, float amount, bool inverted);

private:
    /// The corners are in fractions of the area. Pieces that meet give the same fraction for the edge between them,
    /// so that both place it at the same point to the last bit: the painter rounds each edge to a pixel, and an edge
    /// worked out again from a start and a length could round to the next one and leave a column unpainted.
    void addPart(Vec2 from, Vec2 to, Rect uvArea);
    void addSector(float amount, bool inverted);

    WidgetGeometry& geometry;
    Rect area;
    Color color;
    Shared<Texture> texture;
};

} // namespace platform
