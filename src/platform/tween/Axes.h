#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// A tween's goal on all three axes, as any Vec3 is, or on only some: `Axes::x(40)`. The others are left alone.
class Axes {
public:
    Axes(Vec3 values)
        : Axes(values, allAxes)
    {
    }
    Axes(float x, float y, float z)
        : Axes(Vec3{x, y, z})
    {
    }

    static Axes x(float x) { return {{x, 0, 0}, xAxis}; }
    static Axes y(float y) { return {{0, y, 0}, yAxis}; }
    static Axes z(float z) { return {{0, 0, z}, zAxis}; }
    static Axes xy(float x, float y) { return {{x, y, 0}, xAxis | yAxis}; }

    /// The vector with these axes replaced.
    Vec3 over(Vec3 base) const
    {
        return {used & xAxis ? values.x : base.x, used & yAxis ? values.y : base.y, used & zAxis ? values.z : base.z};
    }

    /// The same axes with their values taken from a vector.
    Axes of(Vec3 source) const { return {source, used}; }

    bool overlaps(const Axes& other) const { return (used & other.used) != 0; }

private:
    static constexpr int xAxis = 1;
    static constexpr int yAxis = 2;
    static constexpr int zAxis = 4;
    static constexpr int allAxes = xAxis | yAxis | zAxis;

    Axes(Vec3 values, int used)
        : values(values)
        , used(used)
    {
    }

    Vec3 values;
    int used;
};

} // namespace platform
