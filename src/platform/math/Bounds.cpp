/*
 * Tests and grows axis-aligned boxes, with a point treated as a box of no size.
 */
#include "platform/math/Bounds.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool Bounds::contains(Vec3 point) const
{
    return intersects({point, {}});
}

bool Bounds::intersects(const Bounds& other) const
{
    const Vec3 gap = other.center - center;
    const Vec3 reach = extents() + other.extents();
    // Touching counts: two boxes 2 wide with centres 2 apart still intersect, and a point on a
    // face is contained.
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

void Bounds::include(Vec3 point)
{
    const Vec3 low = min();
    const Vec3 high = max();
    *this = between({std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)},
        {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)});
}

void Bounds::include(const Bounds& other)
{
    // Two opposite corners are enough to cover the whole of an upright box.
    include(other.min());
    include(other.max());
}

} // namespace platform
