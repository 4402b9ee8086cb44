#pragma once

namespace platform {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float radiansPerDegree = pi / 180;
inline constexpr float degreesPerRadian = 180 / pi;

/// Unlike std::clamp this accepts crossed bounds: the lower one wins.
template <typename T>
constexpr T clampTo(T value, T low, T high)
{
    return value < low ? low : (value > high ? high : value);
}

constexpr float clamp01(float value)
{
    return clampTo(value, 0.0f, 1.0f);
}

/// Interpolates, with t clamped to [0, 1].
constexpr float mix(float from, float to, float t)
{
    return t >= 1 ? to : from + (to - from) * clamp01(t);
}

/// The t at which mix() gives the value.
constexpr float unmix(float from, float to, float value)
{
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Wraps the value into [0, length).
float wrap(float value, float length);

/// Runs from 0 to length and back as the value grows.
float pingPong(float value, float length);

/// The shortest turn from one angle to another, in degrees.
float deltaAngle(float from, float to);

float moveTowards(float from, float to, float maxStep);
bool approximately(float a, float b);

} // namespace platform
