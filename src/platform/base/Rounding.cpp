/*
 * Rounds while the value is still a double, then converts it through one saturating cast, because
 * a plain cast of NaN or of a value out of range is undefined.
 */
#include "platform/base/Rounding.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

template <typename T>
T saturate(double value)
{
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value))
        return 0;
    // The largest int64_t has no exact double and becomes 2^63, which is already too large to
    // cast, hence "or equal".
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<T>(value);
}

} // namespace

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // With one decimal, 0.25 becomes 2.5, then 2, then 0.2. nearbyint takes halves to even in the
    // default rounding mode.
    return std::nearbyint(value * scale) / scale;
}

int roundToInt(double value)
{
    return saturate<int>(std::nearbyint(value));
}

int floorToInt(double value)
{
    return saturate<int>(std::floor(value));
}

int ceilToInt(double value)
{
    return saturate<int>(std::ceil(value));
}

int truncateToInt(double value)
{
    return saturate<int>(value);
}

int64_t roundToLong(double value)
{
    return saturate<int64_t>(std::nearbyint(value));
}

int64_t truncateToLong(double value)
{
    return saturate<int64_t>(value);
}

} // namespace platform
