/*
 * Turns keyframes into a table with one point per whole frame, and reads values by blending
 * neighbouring points of that table. Adding a keyframe keeps the list in frame order and widens
 * the frame range, but leaves the table as it was. So updateSpline has to run after the last
 * keyframe is added and before a value is read. Curved segments take their shape from the
 * keyframes on either side, straight ones from their two ends alone.
 */
#include "core/animation/Spline.h"

#include "core/math/CommonMath.h"
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace casino {

const SplineKeyframe* Spline::findKeyframe(int frame) const
{
    const auto found = std::ranges::lower_bound(keyframes, frame, {}, &SplineKeyframe::frame);
    return found != keyframes.end() && found->frame == frame ? &*found : nullptr;
}

void Spline::addKeyframe(int frame, float tension, float bias, Vec3 coord)
{
    const SplineKeyframe keyframe{frame, tension, bias, coord};
    // The first keyframe not before this frame: either the one to replace, or the place where
    // inserting keeps the order that the binary searches and the segment loop rely on.
    const auto place = std::ranges::lower_bound(keyframes, frame, {}, &SplineKeyframe::frame);
    if (place != keyframes.end() && place->frame == frame) {
        *place = keyframe;
        return;
    }
    keyframes.insert(place, keyframe);
    // The range starts out inverted (highest int, lowest int), so the first keyframe sets both
    // ends. A replacement returns earlier, as it cannot change the range.
    firstFrame = std::min(firstFrame, frame);
    lastFrame = std::max(lastFrame, frame);
}

void Spline::addKeyframeList(const List<Vec3>& nodeLocations, bool useSlowerAccurateMethod)
{
    if (nodeLocations.empty())
        return;

    // Without keyframes this finds nothing, and the first node, at distance 0 from itself, lands
    // on frame 0. Otherwise counting starts one frame past the last: after a keyframe at frame 10,
    // a node 5 units away lands on frame 16.
    const SplineKeyframe* last = findKeyframe(lastFrame);
    Vec3 previous = last ? last->coord : nodeLocations.front();
    int frame = last ? lastFrame + 1 : 0;
    for (const Vec3 node : nodeLocations) {
        const Vec3 step = node - previous;
        // A later node whose step comes to 0 frames, such as a distance of 0.4 with the accurate
        // method, falls on the frame of the node before it and replaces that keyframe.
        frame += useSlowerAccurateMethod ? static_cast<int>(std::nearbyint(step.length()))
                                         : CommonMath::fastIntSqrt(static_cast<int>(std::ceil(step.lengthSquared())));
        addKeyframe(frame, 0, 0, node);
        previous = node;
    }
}

List<Vec3> Spline::allKeyframeValues() const
{
    List<Vec3> points;
    for (const SplineKeyframe& keyframe : keyframes)
        points.push_back(keyframe.coord);
    return points;
}

void Spline::updateSpline(bool linear)
{
    if (keyframes.empty()) {
        logWarning(
            "Spline.updateSpline() shouldn't be called for a curve with zero keyframes.  It makes no damn sense.");
        return;
    }

    // With just two keyframes the path is straight, whatever their tension and bias.
    const bool isStraight = linear || keyframes.count() == 2;
    calcVal = {keyframes.front().coord};
    // Each segment adds the frames between its ends and then its end, as its start is there
    // already. Keyframes at 0 and 4 give five points, so the point of a frame is at index frame -
    // firstFrame, which getValue relies on.
    for (int segment = 0; segment + 1 < keyframes.count(); ++segment) {
        const SplineKeyframe& from = keyframes[segment];
        const SplineKeyframe& to = keyframes[segment + 1];
        for (int frame = from.frame + 1; frame < to.frame; ++frame) {
            const float t = unmix(from.frame, to.frame, frame);
            calcVal.push_back(isStraight ? mix(from.coord, to.coord, t) : curvePoint(segment, t));
        }
        calcVal.push_back(to.coord);
    }
}

Vec3 Spline::curvePoint(int segment, float t) const
{
    const Vec3 from = keyframes[segment].coord;
    const Vec3 to = keyframes[segment + 1].coord;
    // The first and last segments lack a neighbour, so one is made by extending the segment in a
    // straight line: from 10 to 30 gives -10 before and 50 after.
    const Vec3 before = keyframes.hasIndex(segment - 1) ? keyframes[segment - 1].coord : from + (from - to);
    const Vec3 after = keyframes.hasIndex(segment + 2) ? keyframes[segment + 2].coord : to + (to - from);

    const auto shapedBy = [&](const SplineKeyframe& key) {
        return Vec3{hermiteInterpolate(before.x, from.x, to.x, after.x, t, key.tension, key.bias),
            hermiteInterpolate(before.y, from.y, to.y, after.y, t, key.tension, key.bias),
            hermiteInterpolate(before.z, from.z, to.z, after.z, t, key.tension, key.bias)};
    };
    // The point is computed once with the settings of each end and blended by t, so the shape
    // passes gradually from one keyframe's tension and bias to the other's.
    return mix(shapedBy(keyframes[segment]), shapedBy(keyframes[segment + 1]), t);
}

float Spline::hermiteInterpolate(float y0, float y1, float y2, float y3, float mu, float tension, float bias)
{
    // Tension 1 makes both weights 0 and flattens the tangents; bias 1 leaves only the incoming
    // side. With both at 0 each side weighs a half: y0 = 0, y1 = 10, y2 = 30 give a start tangent
    // of 5 + 10 = 15.
    const float incoming = (1 + bias) * (1 - tension) / 2;
    const float outgoing = (1 - bias) * (1 - tension) / 2;
    const float startTangent = (y1 - y0) * incoming + (y2 - y1) * outgoing;
    const float endTangent = (y2 - y1) * incoming + (y3 - y2) * outgoing;

    const float squared = mu * mu;
    const float cubed = squared * mu;
    // At mu 0 only y1 has a weight, at mu 1 only y2, so the curve passes through its keyframes
    // whatever the tangents are.
    return (2 * cubed - 3 * squared + 1) * y1 + (cubed - 2 * squared + mu) * startTangent
        + (cubed - squared) * endTangent + (3 * squared - 2 * cubed) * y2;
}

Vec3 Spline::getValue(float frame) const
{
    if (keyframes.empty()) {
        logWarning("Spline.getValue() cannot be called on a curve with no keyframes.");
        return {};
    }
    if (keyframes.count() == 1)
        return calcVal.front();

    // Clamping keeps both indices inside the table. With firstFrame 10, frame 12.25 blends entries
    // 2 and 3 by 0.25; a whole frame uses one entry for both with weight 0.
    const float clamped = clampTo<float>(frame, firstFrame, lastFrame);
    const int below = static_cast<int>(std::floor(clamped));
    const int above = static_cast<int>(std::ceil(clamped));
    return mix(calcVal[below - firstFrame], calcVal[above - firstFrame], clamped - below);
}

Vec3 Spline::getValueNormalized(float normalizedPoint) const
{
    return getValue(firstFrame + (lastFrame - firstFrame) * normalizedPoint);
}

Shared<Spline> Spline::copy() const
{
    auto spline = makeShared<Spline>();
    for (const SplineKeyframe& keyframe : keyframes)
        spline->addKeyframe(keyframe.frame, keyframe.tension, keyframe.bias, keyframe.coord);
    return spline;
}

} // namespace casino
