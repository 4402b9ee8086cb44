/*
 * Stateless helpers for rounding, random choice, distances, rectangles and rotation. Most
 * overloads convert their arguments and hand them to one basic form. The rotations share
 * `turnedCounterClockwise`, each choosing which two coordinates to pass and in what order, and
 * that order sets the direction of the turn.
 */
#include "core/math/CommonMath.h"

#include "platform/base/Rounding.h"
#include "platform/engine/Random.h"
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace casino {

namespace {

// The standard rotation about the origin, with y pointing up: (1, 0) turned by 90 degrees gives
// (0, 1).
Vec2 turnedCounterClockwise(Vec2 point, float degrees)
{
    const float sine = std::sin(CommonMath::degreesToRadians(degrees));
    const float cosine = std::cos(CommonMath::degreesToRadians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace

float CommonMath::round(float val, int decimalPlaces)
{
    // With one decimal place, 2.34 is scaled to 23.4, rounded to 23 and divided back to 2.3. A
    // negative count rounds to tens or hundreds.
    const float factor = std::pow(10.0f, static_cast<float>(decimalPlaces));
    return std::nearbyint(val * factor) / factor;
}

int64_t CommonMath::roundToLong(float val)
{
    return truncateToLong(val + 0.5);
}

float CommonMath::signedFloor(float val)
{
    return std::trunc(val);
}

float CommonMath::signedCeil(float val)
{
    // Rounds the size up and then puts the sign back, so -2.1 gives -3.
    return std::copysign(std::ceil(std::abs(val)), val);
}

int CommonMath::sign(int value)
{
    return (value > 0) - (value < 0);
}

float CommonMath::sign(float value)
{
    return static_cast<float>((value > 0) - (value < 0));
}

std::string CommonMath::signedInt(int value)
{
    return (value > 0 ? "+" : "") + std::to_string(value);
}

float CommonMath::degreesToRadians(float degrees)
{
    return degrees * radiansPerDegree;
}

float CommonMath::radiansToDegrees(float radians)
{
    return radians * degreesPerRadian;
}

int CommonMath::fastIntSqrt(int x)
{
    // Zero, one and negative numbers come back unchanged, so no root of a negative is taken. Other
    // roots lose their fraction: 10 gives 3.
    return x < 2 ? x : static_cast<int>(std::sqrt(static_cast<double>(x)));
}

float CommonMath::normalizedValue(float min, float max, float value)
{
    // An empty or reversed range gives 0, which avoids dividing by a zero width.
    return max > min ? unmix(min, max, value) : 0;
}

float CommonMath::easeOutCubic(float start, float end, float t)
{
    // Fast at first, then slowing: at t 0.5 the cube is -0.125, so seven eighths of the way is
    // already covered.
    const float left = t - 1;
    return (end - start) * (left * left * left + 1) + start;
}

int CommonMath::randomSign()
{
    return Random::range(0, 2) == 1 ? 1 : -1;
}

int CommonMath::chooseRandomWeightedValue(const List<float>& chances)
{
    // Drawing from just above zero keeps a first chance of 0 from being chosen.
    constexpr float smallestDraw = 0.000001f;
    const float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
    if (total < smallestDraw) {
        logError("Total chances for Common.chooseRandomWeightedValue is < .0001, which is too small. Chances should be "
                 "defined higher.");
        return -1;
    }

    const float draw = Random::range(smallestDraw, total);
    float runningTotal = 0;
    // Each index owns a stretch as long as its chance. With chances 1 and 3, a draw up to 1 gives
    // index 0 and one above 1 gives index 1. A later chance of 0 adds no stretch, so it is not
    // picked.
    for (int i = 0; i < chances.count(); ++i) {
        runningTotal += chances[i];
        if (draw <= runningTotal)
            return i;
    }
    return -1;
}

float CommonMath::distance(float x1, float y1, float x2, float y2)
{
    return std::sqrt(sqrDistance(x1, y1, x2, y2));
}

float CommonMath::sqrDistance(float x1, float y1, float x2, float y2)
{
    return Vec2{x2 - x1, y2 - y1}.lengthSquared();
}

float CommonMath::manhattanDistance(Vec3 point1, Vec3 point2)
{
    // Height is ignored: a difference of (3, 9, 4) gives 4.
    return std::max(std::abs(point1.x - point2.x), std::abs(point1.z - point2.z));
}

float CommonMath::triangleArea(Vec2 a, Vec2 b, Vec2 c)
{
    // Half the cross product of the edges from c. Corners on one line give 0, and swapping two
    // corners flips the sign.
    return ((a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x)) / 2;
}

Vec3 CommonMath::calculateSurfaceNormal(const List<Vec3>& vertices)
{
    // Needs at least three vertices. Their order decides which side the normal points to, and its
    // length is twice the triangle's area.
    return cross(vertices[1] - vertices[0], vertices[2] - vertices[0]);
}

Vec3 CommonMath::calculateRectSurfaceNormal(const List<Vec3>& vertices)
{
    // Needs four corners, listed row by row. The two triangles share the diagonal from 1 to 2 and
    // run the same way round. With opposite windings, their normals would cancel out in the
    // average.
    const Vec3 first = calculateSurfaceNormal({vertices[0], vertices[2], vertices[1]});
    const Vec3 second = calculateSurfaceNormal({vertices[2], vertices[3], vertices[1]});
    return (first + second) / 2;
}

bool CommonMath::rectContainsPoint(Rect rect, float pointX, float pointY)
{
    return pointX >= rect.xMin() && pointX <= rect.xMax() && pointY >= rect.yMin() && pointY <= rect.yMax();
}

bool CommonMath::rectContainsPoint(Rect rect, Vec2 point)
{
    return rectContainsPoint(rect, point.x, point.y);
}

bool CommonMath::rectContainsPoint(Rect rect, Vector2int point)
{
    return rectContainsPoint(rect, point.toVec2());
}

bool CommonMath::rectsOverlap(Rect rect1, Rect rect2)
{
    // Only the corners of `rect1` are tested, so swapping the arguments can change the answer.
    return rectContainsPoint(rect2, rect1.xMin(), rect1.yMin()) || rectContainsPoint(rect2, rect1.xMax(), rect1.yMin())
        || rectContainsPoint(rect2, rect1.xMin(), rect1.yMax()) || rectContainsPoint(rect2, rect1.xMax(), rect1.yMax());
}

float CommonMath::angleBetweenPoints(Vec2 point1, Vec2 point2)
{
    const Vec2 direction = point2 - point1;
    if (direction == Vec2::zero())
        return 0;
    // Passing x before y measures from straight up instead of from the right. The absolute x keeps
    // the angle between 0 and 180, and the side then sets the sign: a direction of (1, 1) gives
    // -45.
    const float fromUp = radiansToDegrees(std::atan2(std::abs(direction.x), direction.y));
    return direction.x < 0 ? fromUp : -fromUp;
}

float CommonMath::angleBetweenPoints(Vector2int point1, Vector2int point2)
{
    return angleBetweenPoints(point1.toVec2(), point2.toVec2());
}

Vec2 CommonMath::rotatePointAroundPoint(Vec2 offset, Vec2 point, float degrees, Vec2 scale)
{
    const Vec2 turned = turnedCounterClockwise(point, -degrees);
    // An axis whose scale is zero or negative is left undivided.
    return offset + Vec2{scale.x > 0 ? turned.x / scale.x : turned.x, scale.y > 0 ? turned.y / scale.y : turned.y};
}

Vec3 CommonMath::vectorRotateX(Vec3 v, float angle)
{
    const auto [y, z] = turnedCounterClockwise({v.y, v.z}, angle);
    return {v.x, y, z};
}

Vec3 CommonMath::vectorRotateY(Vec3 v, float angle)
{
    // Passing z before x keeps the cyclic order of the axes, so a turn of 90 takes (0, 0, 1) to
    // (1, 0, 0). The other order would turn the opposite way.
    const auto [z, x] = turnedCounterClockwise({v.z, v.x}, angle);
    return {x, v.y, z};
}

Vec3 CommonMath::vectorRotateZ(Vec3 v, float angle)
{
    return Vec3::from(turnedCounterClockwise(v.xy(), angle), v.z);
}

} // namespace casino
