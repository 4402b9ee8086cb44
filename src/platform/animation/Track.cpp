#include "platform/animation/Track.h"

#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Track::valueAt(float fraction) const
{
    const auto next = std::ranges::upper_bound(keys, fraction, {}, &Keyframe::at);
    if (next == keys.begin())
        return next->value;

    const Keyframe& previous = *(next - 1);
    if (next == keys.end() || channel == Channel::Active)
        return previous.value;
    return std::lerp(previous.value, next->value, eased(ease, unmix(previous.at, next->at, fraction)));
}

} // namespace platform
