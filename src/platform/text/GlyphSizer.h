#pragma once

#include "platform/math/Vector.h"

namespace platform {

class SceneObject;

/// Works out how one text lies on the screen's pixels, so that its glyphs can be drawn one to one.
class GlyphSizer {
public:
    /// Call once for each draw, before the others.
    void measure(const SceneObject& object);

    /// The pixel size at which to rasterise a glyph of a size in the object's units. While the object's scale is
    /// changing, sizes come in coarse steps, or every frame would rasterise the text anew.
    float pixelSize(float size) const;
    /// The nearest corner of a pixel, if the text is upright and at rest.
    Vec2 snapped(Vec2 point) const;
    /// A displacement in whole pixels, but none only where there was none.
    Vec2 snappedOffset(Vec2 offset) const;

    /// Whether the two would size and snap every glyph alike, whenever they were measured.
    bool placesAlike(const GlyphSizer& other) const;

private:
    Vec2 pixelsPerUnit = Vec2::one();
    Vec2 originOffset;
    bool isScaling = false;
    bool snaps = false;
    int measuredFrame = -1;
};

} // namespace platform
