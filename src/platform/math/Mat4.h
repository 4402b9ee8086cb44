#pragma once

#include "platform/math/Quat.h"

namespace platform {

/// A 4x4 matrix that multiplies column vectors, stored as m[column][row].
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then rotates, then translates.
    static Mat4 compose(Vec3 translation, Quat rotation, Vec3 scale);

    Mat4 inverse() const;
    Mat4 operator*(const Mat4& other) const;
    Vec4 operator*(Vec4 vector) const;

    /// These two ignore the projective row.
    Vec3 transformPoint(Vec3 point) const;
    Vec3 transformVector(Vec3 vector) const;
};

} // namespace platform
