#pragma once

#include "platform/base/List.h"
#include "platform/math/Vector.h"

namespace platform {

/// A smooth (Catmull-Rom) curve through points. Each leg takes an equal share of the way, whatever its length.
class SmoothPath {
public:
    /// An empty list is a Fault. A path that ends where it began is a closed loop without a corner.
    explicit SmoothPath(const List<Vec3>& points);

    /// The point at a fraction of the way, which is clamped to [0, 1].
    Vec3 pointAt(float fraction) const;
    float length() const;

private:
    /// The points, with one more at each end to steer the first and the last leg.
    List<Vec3> controls;
};

} // namespace platform
