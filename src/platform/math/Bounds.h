#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static constexpr Bounds between(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec3 extents() const { return size / 2; }
    constexpr Vec3 min() const { return center - extents(); }
    constexpr Vec3 max() const { return center + extents(); }

    bool contains(Vec3 point) const;
    bool intersects(const Bounds& other) const;

    /// These grow the box until it holds the argument.
    void include(Vec3 point);
    void include(const Bounds& other);

    bool operator==(const Bounds&) const = default;
};

} // namespace platform
