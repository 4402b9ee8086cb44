#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"

#include <limits>

namespace casino {

struct SplineKeyframe {
    int frame = 0;
    float tension = 0;
    float bias = 0;
    Vec3 coord;
};

/// A curve through points at whole frames. Add keyframes, call update() or updateLinear(), then read values.
class Spline {
public:
    /// Replaces any keyframe at that frame.
    void addKeyframe(int frame, float tension, float bias, Vec3 coord);
    /// Appends points, each as many frames after the one before as it is units away from it.
    void addKeyframeList(const List<Vec3>& nodeLocations, bool useSlowerAccurateMethod = false);
    bool keyframeExists(int frame) const { return findKeyframe(frame) != nullptr; }
    List<Vec3> allKeyframeValues() const;

    void update() { updateSpline(false); }
    void updateLinear() { updateSpline(true); }
    void updateSpline(bool linear);

    Vec3 getValue(float frame) const;
    Vec3 getValueNormalized(float normalizedPoint) const;

    /// The same keyframes, with their values still to be computed.
    Shared<Spline> copy() const;

    static float hermiteInterpolate(float y0, float y1, float y2, float y3, float mu, float tension, float bias);

    int firstFrame = std::numeric_limits<int>::max();
    int lastFrame = std::numeric_limits<int>::min();

private:
    const SplineKeyframe* findKeyframe(int frame) const;
    Vec3 curvePoint(int segment, float t) const;

    /// In frame order, so that a keyframe's neighbours are beside it.
    List<SplineKeyframe> keyframes;
    /// The point of every frame from the first to the last.
    List<Vec3> calcVal;
};

} // namespace casino
