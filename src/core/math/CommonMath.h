#pragma once

#include "core/Prelude.h"
#include "core/math/Vector2int.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace casino {

/// The arithmetic and geometry that the whole game shares. Angles are in degrees.
class CommonMath {
public:
    /// An exact half goes to the even neighbour.
    static float round(float val, int decimalPlaces = 0);
    /// Adds a half and truncates, so -2.6 gives -2.
    static int64_t roundToLong(float val);
    /// Toward zero, and away from it.
    static float signedFloor(float val);
    static float signedCeil(float val);
    static int sign(int value);
    static float sign(float value);
    /// "+7", "0" or "-3".
    static std::string signedInt(int value);
    static float degreesToRadians(float degrees);
    static float radiansToDegrees(float radians);
    static int fastIntSqrt(int x);
    /// Where the value lies in the range, from 0 to 1.
    static float normalizedValue(float min, float max, float value);
    static float easeOutCubic(float start, float end, float t);

    static int randomSign();
    /// An index, drawn in proportion to its chance, or -1 when the chances add up to nothing.
    static int chooseRandomWeightedValue(const List<float>& chances);

    static float distance(float x1, float y1, float x2, float y2);
    static float sqrDistance(float x1, float y1, float x2, float y2);
    /// The larger of the distances along x and along z.
    static float manhattanDistance(Vec3 point1, Vec3 point2);
    /// Positive when the corners run counter-clockwise.
    static float triangleArea(Vec2 a, Vec2 b, Vec2 c);
    /// These normals are not of unit length.
    static Vec3 calculateSurfaceNormal(const List<Vec3>& vertices);
    static Vec3 calculateRectSurfaceNormal(const List<Vec3>& vertices);

    /// The edges count as inside.
    static bool rectContainsPoint(Rect rect, float pointX, float pointY);
    static bool rectContainsPoint(Rect rect, Vec2 point);
    static bool rectContainsPoint(Rect rect, Vector2int point);
    /// Whether a corner of the first lies in the second. Other kinds of overlap give false.
    static bool rectsOverlap(Rect rect1, Rect rect2);

    /// Up is 0, left 90, right -90 and down -180.
    static float angleBetweenPoints(Vec2 point1, Vec2 point2);
    static float angleBetweenPoints(Vector2int point1, Vector2int point2);
    /// Turns the point clockwise about the origin, divides it by the scale and adds the offset.
    static Vec2 rotatePointAroundPoint(Vec2 offset, Vec2 point, float degrees, Vec2 scale);
    static Vec3 vectorRotateX(Vec3 v, float angle);
    static Vec3 vectorRotateY(Vec3 v, float angle);
    static Vec3 vectorRotateZ(Vec3 v, float angle);
};

} // namespace casino
