#pragma once

#include "core/Prelude.h"
#include "platform/math/Rect.h"

namespace casino {

/// Intersections of rectangles. Those that only touch have none, and leave `intersection` as it was.
class RectExtensions {
public:
    static bool Intersection(Rect rect, Rect other, Rect& intersection);
    /// For rectangles that hang down from y, with a negative height.
    static bool IntersectionInvY(Rect rect, Rect other, Rect& intersection);
};

} // namespace casino
