#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// A half line. The direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();

    Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

} // namespace platform
