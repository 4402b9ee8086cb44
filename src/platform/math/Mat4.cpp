/*
 * Builds, inverts and applies 4x4 transforms held column by column, with the three axes in columns
 * 0 to 2 and the translation in column 3. Only the inverse is handed to glm.
 */
#include "platform/math/Mat4.h"

#include <bit>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace platform {

Mat4 Mat4::compose(Vec3 translation, Quat rotation, Vec3 scale)
{
    // Each column is where a unit axis lands: scaled first, then rotated.
    const Vec3 x = rotation * Vec3{scale.x, 0, 0};
    const Vec3 y = rotation * Vec3{0, scale.y, 0};
    const Vec3 z = rotation * Vec3{0, 0, scale.z};
    return {
        {{x.x, x.y, x.z, 0}, {y.x, y.y, y.z, 0}, {z.x, z.y, z.z, 0}, {translation.x, translation.y, translation.z, 1}}};
}

Mat4 Mat4::inverse() const
{
    // The bit casts work because glm also stores sixteen floats column by column.
    return std::bit_cast<Mat4>(glm::inverse(std::bit_cast<glm::mat4>(*this)));
}

Mat4 Mat4::operator*(const Mat4& other) const
{
    // The product applies the other matrix first, so a parent's matrix goes on the left of its
    // child's.
    Mat4 product;
    for (int column = 0; column < 4; ++column) {
        const float* in = other.m[column];
        for (int row = 0; row < 4; ++row)
            product.m[column][row] = m[0][row] * in[0] + m[1][row] * in[1] + m[2][row] * in[2] + m[3][row] * in[3];
    }
    return product;
}

Vec4 Mat4::operator*(Vec4 v) const
{
    const auto row = [&](int i) { return m[0][i] * v.x + m[1][i] * v.y + m[2][i] * v.z + m[3][i] * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

Vec3 Mat4::transformPoint(Vec3 point) const
{
    return transformVector(point) + Vec3{m[3][0], m[3][1], m[3][2]};
}

Vec3 Mat4::transformVector(Vec3 v) const
{
    // Column 3 is left out, so directions are turned and scaled but never moved.
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
        m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

} // namespace platform
