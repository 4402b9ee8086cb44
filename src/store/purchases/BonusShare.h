#pragma once

#include <cstdint>

namespace casino {

/// amount × numerator / denominator, rounded to the nearest whole credit with halves away from zero, and without the
/// error that a float would bring to large amounts. The denominator is above zero.
constexpr int64_t bonusShare(int64_t amount, int64_t numerator, int64_t denominator)
{
    const int64_t product = amount * numerator;
    const int64_t half = product < 0 ? -denominator : denominator;
    return (2 * product + half) / (2 * denominator);
}

} // namespace casino
