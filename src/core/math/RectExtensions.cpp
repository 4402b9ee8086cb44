/*
 * Intersects rectangles by taking the larger of the low edges and the smaller of the high ones.
 * The inverted form flips its input upright, uses the same test and flips the result back.
 */
#include "core/math/RectExtensions.h"

#include <algorithm>

namespace casino {

namespace {

Rect flipped(Rect rect)
{
    // Covers the same area from the opposite edge: y 10 with height -4 becomes y 6 with height 4.
    return {rect.x, rect.yMax(), rect.width, -rect.height};
}

} // namespace

bool RectExtensions::Intersection(Rect rect, Rect other, Rect& intersection)
{
    const Vec2 low{std::max(rect.xMin(), other.xMin()), std::max(rect.yMin(), other.yMin())};
    const Vec2 high{std::min(rect.xMax(), other.xMax()), std::min(rect.yMax(), other.yMax())};
    const bool intersects = low.x < high.x && low.y < high.y;
    if (intersects)
        intersection = Rect::between(low, high);
    return intersects;
}

bool RectExtensions::IntersectionInvY(Rect rect, Rect other, Rect& intersection)
{
    Rect upright;
    const bool intersects = Intersection(flipped(rect), flipped(other), upright);
    if (intersects)
        intersection = flipped(upright);
    return intersects;
}

} // namespace casino
