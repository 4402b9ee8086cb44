/*
 * Runs a curve through a list of points, each leg shaped by the four controls around it. The
 * constructor adds a control at either end to give the outer legs their neighbours; `pointAt`
 * relies on these, and `length` adds up what `pointAt` gives.
 */
#include "platform/tween/SmoothPath.h"

#include <algorithm>

namespace platform {

SmoothPath::SmoothPath(const List<Vec3>& points)
    : controls(points)
{
    if (points.empty())
        throw Fault("A path needs at least one point");
    // A leg needs two ends, so a lone point becomes one leg that stands still.
    if (points.count() == 1)
        controls.push_back(points.front());

    const Vec3 second = controls[1];
    const Vec3 lastButOne = controls[controls.count() - 2];
    const bool isClosed = points.front() == points.back();
    // On an open path the neighbour is mirrored: points 0 and 10 get -10 in front and 20 behind.
    controls.insertAt(0, isClosed ? lastButOne : 2 * points.front() - second);
    controls.push_back(isClosed ? second : 2 * points.back() - lastButOne);
}

Vec3 SmoothPath::pointAt(float fraction) const
{
    const int legs = controls.count() - 3;
    if (fraction >= 1)
        return controls[legs + 1];

    const float along = fraction > 0 ? fraction * static_cast<float>(legs) : 0;
    // On two legs, 0.75 gives 1.5, halfway along leg 1. The cap keeps a product that rounds up to
    // `legs` on the last leg.
    const int leg = std::min(static_cast<int>(along), legs - 1);
    const float t = along - static_cast<float>(leg);
    const Vec3 before = controls[leg];
    const Vec3 from = controls[leg + 1];
    const Vec3 to = controls[leg + 2];
    const Vec3 after = controls[leg + 3];

    const Vec3 cubic = 3 * (from - to) + after - before;
    const Vec3 quadratic = 2 * before - 5 * from + 4 * to - after;
    return from + ((cubic * t + quadratic) * t + to - before) * (t / 2);
}

float SmoothPath::length() const
{
    // The samples are joined by straight lines, so a bent path measures slightly short.
    constexpr int samplesPerLeg = 20;
    const int samples = (controls.count() - 3) * samplesPerLeg;
    float total = 0;
    Vec3 previous = pointAt(0);
    for (int i = 1; i <= samples; ++i) {
        const Vec3 point = pointAt(static_cast<float>(i) / static_cast<float>(samples));
        total += distance(previous, point);
        previous = point;
    }
    return total;
}

} // namespace platform
