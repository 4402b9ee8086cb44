/*
 * Easing works by reshaping a progress value and then blending start and end by the result. The
 * vector, rotation and colour forms run the float curve from 0 to 1 and use the outcome as the
 * weight for `mix`, so a change to a float curve reaches them all. The bump forms first fold the
 * progress with `thereAndBack`. The remaining helpers compare values, turn angles and project
 * points onto lines.
 */
#include "core/math/Mathz.h"

#include "platform/math/Scalar.h"

#include <cmath>

namespace casino {

namespace {

using platform::mix;

// Rises to 1 at the middle and falls again: 0.25 and 0.75 both give 0.5.
float thereAndBack(float value)
{
    return value < 0.5f ? 2 * value : 1 - 2 * (value - 0.5f);
}

/// Normalised linear interpolation, the short way round.
Quat mix(Quat from, Quat to, float t)
{
    // A quaternion and its negation are the same rotation. A negative dot product means the
    // negated one is nearer, so its weight changes sign to avoid the long way round.
    const bool opposed = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0;
    const float a = 1 - clamp01(t);
    const float b = opposed ? -clamp01(t) : clamp01(t);
    const Quat sum{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b};
    const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z + sum.w * sum.w);
    // A sum of length zero has no direction to normalise, so the identity stands in for it.
    return length > 0 ? Quat{sum.x / length, sum.y / length, sum.z / length, sum.w / length} : Quat::identity();
}

} // namespace

float Mathz::Hermite(float start, float end, float value)
{
    // The weight is flat at both ends: 0.25 gives about 0.156, and 0.5 gives 0.5.
    return mix(start, end, value * value * (3 - 2 * value));
}

float Mathz::Sinerp(float start, float end, float value)
{
    // The first quarter of a sine wave: 0.5 already covers about 0.71 of the way.
    return mix(start, end, std::sin(value * pi / 2));
}

float Mathz::Coserp(float start, float end, float value)
{
    // The mirror of `Sinerp`: 0.5 covers only about 0.29 of the way.
    return mix(start, end, 1 - std::cos(value * pi / 2));
}

float Mathz::Berp(float start, float end, float value)
{
    // The clamp also keeps `1 - u` from going negative, where the fractional power below has no
    // real result.
    const float u = clamp01(value);
    const float wobble = std::sin(u * pi * (0.2f + 2.5f * u * u * u)) * std::pow(1 - u, 2.2f);
    // At 0.5 the factor is about 1.05, slightly past the end. At 1 the wobble vanishes and the
    // factor is exactly 1.
    return start + (end - start) * (wobble + u) * (1 + 1.2f * (1 - u));
}

float Mathz::LerpBump(float start, float end, float value)
{
    return mix(start, end, thereAndBack(value));
}

float Mathz::SinerpBump(float start, float end, float value)
{
    return Sinerp(start, end, thereAndBack(value));
}

float Mathz::HermiteBump(float start, float end, float value)
{
    return Hermite(start, end, thereAndBack(value));
}

Vec3 Mathz::Hermite(Vec3 start, Vec3 end, float value)
{
    return mix(start, end, Hermite(0.0f, 1.0f, value));
}

Quat Mathz::Hermite(Quat start, Quat end, float value)
{
    return mix(start, end, Hermite(0.0f, 1.0f, value));
}

Vec3 Mathz::Sinerp(Vec3 start, Vec3 end, float value)
{
    return mix(start, end, Sinerp(0.0f, 1.0f, value));
}

Quat Mathz::Sinerp(Quat start, Quat end, float value)
{
    return mix(start, end, Sinerp(0.0f, 1.0f, value));
}

Vec3 Mathz::Coserp(Vec3 start, Vec3 end, float value)
{
    return mix(start, end, Coserp(0.0f, 1.0f, value));
}

Quat Mathz::Coserp(Quat start, Quat end, float value)
{
    return mix(start, end, Coserp(0.0f, 1.0f, value));
}

Vec3 Mathz::Berp(Vec3 start, Vec3 end, float value)
{
    return mix(start, end, Berp(0.0f, 1.0f, value));
}

Quat Mathz::Berp(Quat start, Quat end, float value)
{
    // The `mix` for rotations clamps its weight, so the overshoot is cut off at `end`.
    return mix(start, end, Berp(0.0f, 1.0f, value));
}

Vec3 Mathz::LerpBump(Vec3 start, Vec3 end, float value)
{
    return mix(start, end, LerpBump(0.0f, 1.0f, value));
}

Quat Mathz::LerpBump(Quat start, Quat end, float value)
{
    return mix(start, end, LerpBump(0.0f, 1.0f, value));
}

Color Mathz::LerpBump(Color start, Color end, float value)
{
    return mix(start, end, LerpBump(0.0f, 1.0f, value));
}

Vec3 Mathz::SinerpBump(Vec3 start, Vec3 end, float value)
{
    return mix(start, end, SinerpBump(0.0f, 1.0f, value));
}

Quat Mathz::SinerpBump(Quat start, Quat end, float value)
{
    return mix(start, end, SinerpBump(0.0f, 1.0f, value));
}

Vec3 Mathz::HermiteBump(Vec3 start, Vec3 end, float value)
{
    return mix(start, end, HermiteBump(0.0f, 1.0f, value));
}

Quat Mathz::HermiteBump(Quat start, Quat end, float value)
{
    return mix(start, end, HermiteBump(0.0f, 1.0f, value));
}

float Mathz::SmoothStep(float x, float min, float max)
{
    // The clamp comes first so that values outside the range land on 0 or 1. From 0 to 20, an x of
    // 5 becomes 0.25 and eases to about 0.156.
    return Hermite(0.0f, 1.0f, unmix(min, max, clampTo(x, min, max)));
}

float Mathz::Clerp(float start, float end, float value)
{
    // From 350 to 10 the difference of -340 becomes 20, so halfway is 360. A single correction is
    // made, so the angles must lie less than 540 degrees apart.
    float turn = end - start;
    if (turn < -180)
        turn += 360;
    else if (turn > 180)
        turn -= 360;
    return start + turn * value;
}

float Mathz::Bounce(float x)
{
    // As x goes from 0 to 1 the square goes from 1 to 4, so the sine runs through about three
    // cycles, ever faster. The absolute value makes each half cycle a hop, and `1 - x` shrinks the
    // hops to nothing.
    return std::abs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x));
}

bool Mathz::Approx(float val, float about, float range)
{
    // The bound is strict, so a range of 0 matches nothing, not even equal values.
    return std::abs(val - about) < range;
}

bool Mathz::Approx(Vec3 val, Vec3 about, float range)
{
    // Comparing squares saves a root, but the range must not be negative, since squaring loses its
    // sign.
    return (val - about).lengthSquared() < range * range;
}

Vec3 Mathz::NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point)
{
    const Vec3 direction = (lineEnd - lineStart).normalized();
    // Projects the point onto the line: from (0, 0, 0) to (10, 0, 0), the point (15, 3, 0) gives
    // (15, 0, 0).
    return lineStart + direction * dot(point - lineStart, direction);
}

Vec3 Mathz::NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point)
{
    const Vec3 direction = (lineEnd - lineStart).normalized();
    // Limiting the distance along the line to its length keeps the result between the ends, so the
    // same point gives (10, 0, 0).
    return lineStart + direction * clampTo(dot(point - lineStart, direction), 0.0f, distance(lineStart, lineEnd));
}

} // namespace casino
