#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// A rotation. Angles are in degrees; Euler angles turn about z, then x, then y.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quat identity() { return {}; }
    static Quat euler(Vec3 angles);
    static Quat angleAxis(float angle, Vec3 axis);
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat slerp(Quat from, Quat to, float t);

    /// Each angle is in [0, 360).
    Vec3 eulerAngles() const;
    Quat inverse() const { return {-x, -y, -z, w}; }

    Quat operator*(Quat other) const;
    Vec3 operator*(Vec3 vector) const;
    bool operator==(const Quat&) const = default;
};

} // namespace platform
