/*
 * An integer pair with exact arithmetic and comparison, converted to floats where a distance is
 * needed. Its hash is built from the same two fields that equality compares, so it can serve as a
 * key in unordered containers.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"

namespace platform {
class FieldSource;
}

namespace casino {

/// A point or size in whole pixels or cells.
struct Vector2int {
    int x = 0;
    int y = 0;

    static constexpr Vector2int zero() { return {}; }
    static constexpr Vector2int one() { return {1, 1}; }

    /// In a template it is [x, y].
    static Vector2int fromData(const FieldSource& source);

    Vec2 toVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    float distanceTo(Vector2int other) const { return distance(toVec2(), other.toVec2()); }

    bool Equals(Vector2int other) const { return *this == other; }
    // Swapped coordinates share a hash, and points with equal coordinates give 0. Equality still
    // tells them apart.
    int GetHashCode() const { return x ^ y; }
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    constexpr Vector2int operator+(Vector2int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2int operator-(Vector2int other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Vector2int&) const = default;
};

} // namespace casino

template <>
struct std::hash<casino::Vector2int> {
    // A negative hash wraps to a large unsigned number, the same one for equal points.
    size_t operator()(casino::Vector2int point) const { return point.GetHashCode(); }
};
