/*
 * Float helpers for ranges, angles and stepping; pingPong() and deltaAngle() both rest on wrap().
 */
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace platform {

float wrap(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to length itself, which lies outside the range, so
    // it becomes 0.
    return wrapped < length ? wrapped : 0;
}

float pingPong(float value, float length)
{
    return length - std::abs(wrap(value, 2 * length) - length);
}

float deltaAngle(float from, float to)
{
    const float turn = wrap(to - from, 360);
    // From 10 to 350 wrap() gives 340, which becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float moveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

bool approximately(float a, float b)
{
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

} // namespace platform
