#include "platform/math/Quat.h"

#include "platform/math/Scalar.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace platform {

namespace {

glm::quat toGlm(Quat q)
{
    return {q.w, q.x, q.y, q.z};
}

Quat fromGlm(glm::quat q)
{
    return {q.x, q.y, q.z, q.w};
}

/// Exact at whole quarter turns. A half turn that mirrors a row of widgets would otherwise move each off its plane by
/// a rounding error that grows with its distance from the axis, enough to sort some behind what they stand on.
float sineOfDegrees(float degrees)
{
    const float quarters = degrees / 90;
    if (std::isfinite(quarters) && quarters == std::round(quarters)) {
        constexpr float sines[] = {0, 1, 0, -1};
        return sines[static_cast<int>(std::fmod(std::fmod(quarters, 4.0f) + 4, 4.0f))];
    }
    return std::sin(degrees * radiansPerDegree);
}

} // namespace

Quat Quat::euler(Vec3 angles)
{
    return angleAxis(angles.y, Vec3::up()) * angleAxis(angles.x, Vec3::right()) * angleAxis(angles.z, Vec3::forward());
}

Quat Quat::angleAxis(float angle, Vec3 axis)
{
    const Vec3 unit = axis.normalized();
    if (angle == 0 || unit == Vec3::zero())
        return {};
    const float halfDegrees = angle / 2;
    const Vec3 scaled = unit * sineOfDegrees(halfDegrees);
    return {scaled.x, scaled.y, scaled.z, sineOfDegrees(halfDegrees + 90)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = forward.normalized();
    if (z == Vec3::zero())
        return {};
    Vec3 x = cross(up, z).normalized();
    if (x == Vec3::zero())
        x = Vec3::right();
    const Vec3 y = cross(z, x);
    return fromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quat Quat::slerp(Quat from, Quat to, float t)
{
    return fromGlm(glm::slerp(toGlm(from), toGlm(to), clamp01(t)));
}

Vec3 Quat::eulerAngles() const
{
    const float sinX = clampTo(2 * (w * x - y * z), -1.0f, 1.0f);
    Vec3 radians{std::asin(sinX)};
    if (std::abs(sinX) < 0.99999f) {
        radians.y = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
        radians.z = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z));
    }
    const Vec3 degrees = radians * degreesPerRadian;
    return {wrap(degrees.x, 360), wrap(degrees.y, 360), wrap(degrees.z, 360)};
}

Quat Quat::operator*(Quat other) const
{
    return fromGlm(toGlm(*this) * toGlm(other));
}

Vec3 Quat::operator*(Vec3 vector) const
{
    const Vec3 axis{x, y, z};
    const Vec3 twice = cross(axis, vector) * 2;
    return vector + twice * w + cross(axis, twice);
}

} // namespace platform
