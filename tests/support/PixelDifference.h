#pragma once

#include "platform/render/Image.h"

#include <algorithm>
#include <cstdlib>

namespace casino {

/// The most that any colour channel of one picture differs from the same pixel of another of its size.
inline int largestChannelDifference(const platform::Image& a, const platform::Image& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.pixels().size() && i < b.pixels().size(); ++i) {
        const platform::Pixel x = a.pixels()[i];
        const platform::Pixel y = b.pixels()[i];
        largest = std::max({largest, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    }
    return largest;
}

} // namespace casino
