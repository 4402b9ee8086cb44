#pragma once

#include <cstdint>

namespace platform {

/// Rounds to that many decimals, with a half going to the even neighbour.
double roundHalfEven(double value, int decimals = 0);

/// Conversions that are defined for every value: those out of range give the nearest limit, and NaN gives 0.
/// Rounding takes a half to the even neighbour.
int roundToInt(double value);
int floorToInt(double value);
int ceilToInt(double value);
int truncateToInt(double value);
int64_t roundToLong(double value);
int64_t truncateToLong(double value);

} // namespace platform
