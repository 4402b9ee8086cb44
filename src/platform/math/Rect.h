/*
 * Describes an upright rectangle in floats and answers containment and overlap, treating a shared
 * edge as belonging to one side only.
 */
#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// An upright rectangle, given by its corner of least x and y and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }

    // The least edges are inside and the greatest outside: with x 0 and width 10, 0 is in and 10
    // is not, so neighbours never both claim a point.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    // Strict comparisons mean that rectangles which merely touch do not overlap.
    constexpr bool overlaps(Rect r) const { return r.xMax() > x && r.x < xMax() && r.yMax() > y && r.y < yMax(); }
    bool operator==(const Rect&) const = default;
};

} // namespace platform
