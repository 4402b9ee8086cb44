/*
 * Small float vectors that are passed and returned by value, with their arithmetic inline and the
 * products, distances and interpolation declared as free functions. Components start at 0, so an
 * empty initialiser is the zero vector. The operators return new vectors, and the compound ones
 * assign such a result back. Nothing here checks for zero divisors or NaN except normalized(),
 * which compares the length with a small limit first.
 */
#pragma once

namespace platform {

// An aggregate without constructors, so that braces fill it in the order x, y, as the operators
// below do.
struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 zero() { return {}; }
    static constexpr Vec2 one() { return {1, 1}; }

    // The compiler's builtin root needs no <cmath> in this header. Where only an order of lengths
    // matters, lengthSquared() gives it without the root.
    float length() const { return __builtin_sqrtf(lengthSquared()); }
    float lengthSquared() const { return x * x + y * y; }

    /// A vector too short to have a direction normalises to zero.
    Vec2 normalized() const { return length() > 1e-5f ? *this / length() : Vec2{}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Component by component, not a dot product: {2, 3} * {4, 5} is {8, 15}, while dot() gives 23.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // A factor of 0 gives infinities or NaN, so the caller must rule it out.
    constexpr Vec2 operator/(float factor) const { return {x / factor, y / factor}; }
    // The compound operators go through the plain ones, so the two forms cannot drift apart.
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float factor) { return *this = *this / factor; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
    // Compares exactly, without a tolerance, so results that differ only by rounding are unequal.
    bool operator==(const Vec2&) const = default;
};

/// x points right, y up and z away from the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vec3 zero() { return {}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    // Lifts a 2D point to the given depth; xy() is the way back and drops z.
    static constexpr Vec3 from(Vec2 plane, float z = 0) { return {plane.x, plane.y, z}; }

    float length() const { return __builtin_sqrtf(lengthSquared()); }
    float lengthSquared() const { return x * x + y * y + z * z; }

    /// A vector too short to have a direction normalises to zero.
    Vec3 normalized() const { return length() > 1e-5f ? *this / length() : Vec3{}; }

    constexpr Vec2 xy() const { return {x, y}; }
    // The with functions return a changed copy and leave this vector as it was.
    constexpr Vec3 withX(float value) const { return {value, y, z}; }
    constexpr Vec3 withY(float value) const { return {x, value, z}; }
    constexpr Vec3 withZ(float value) const { return {x, y, value}; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float factor) const { return {x / factor, y / factor, z / factor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec3& operator/=(float factor) { return *this = *this / factor; }
    friend constexpr Vec3 operator*(float factor, Vec3 vector) { return vector * factor; }
    bool operator==(const Vec3&) const = default;
};

// Four plain components with exact comparison; it has no arithmetic of its own.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Vec4&) const = default;
};

float dot(Vec2 a, Vec2 b);
float dot(Vec3 a, Vec3 b);
// Perpendicular to both, and the order matters: cross(right(), up()) is forward(), and swapping
// the two flips the sign.
Vec3 cross(Vec3 a, Vec3 b);
float distance(Vec2 a, Vec2 b);
float distance(Vec3 a, Vec3 b);

/// The unsigned angle between two directions, in degrees.
float angleBetween(Vec3 a, Vec3 b);

/// These clamp t to [0, 1].
Vec2 mix(Vec2 from, Vec2 to, float t);
Vec3 mix(Vec3 from, Vec3 to, float t);

// Goes at most maxStep along the straight line, and returns the target itself once it is within
// reach.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

} // namespace platform
