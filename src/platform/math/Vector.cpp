/*
 * The vector functions that need more than one line of member arithmetic. The distances go through
 * subtraction and length(), and each mix() hands its components to the scalar mix(), which clamps
 * t.
 */
#include "platform/math/Vector.h"

#include "platform/math/Scalar.h"

#include <cmath>

namespace platform {

float dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

float dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float distance(Vec2 a, Vec2 b)
{
    return (a - b).length();
}

float distance(Vec3 a, Vec3 b)
{
    return (a - b).length();
}

float angleBetween(Vec3 a, Vec3 b)
{
    // Rounding can push the dot product just past 1, where acos gives NaN. A zero vector gives a
    // product of 0, so 90 degrees.
    return std::acos(clampTo(dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * degreesPerRadian;
}

Vec2 mix(Vec2 from, Vec2 to, float t)
{
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

Vec3 mix(Vec3 from, Vec3 to, float t)
{
    return {mix(from.x, to.x, t), mix(from.y, to.y, t), mix(from.z, to.z, t)};
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float gap = distance(from, to);
    // Landing on the target exactly avoids overshoot; the test for 0 keeps a negative maxStep from
    // dividing by zero.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

} // namespace platform
