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
    /// `part` is in fractions of the area.
    void addPart(Rect part, Rect uvArea);
    void addSector(float amount, bool inverted);

    WidgetGeometry& geometry;
    Rect area;
    Color color;
    Shared<Texture> texture;
};

} // namespace platform
