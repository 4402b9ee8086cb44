#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vector.h"

namespace casino {

/// Easing curves, over a value that runs from 0 to 1, and nearest points on a line.
class Mathz {
public:
    /// Eases in and out.
    static float Hermite(float start, float end, float value);
    static Vec3 Hermite(Vec3 start, Vec3 end, float value);
    static Quat Hermite(Quat start, Quat end, float value);

    /// Eases out.
    static float Sinerp(float start, float end, float value);
    static Vec3 Sinerp(Vec3 start, Vec3 end, float value);
    static Quat Sinerp(Quat start, Quat end, float value);

    /// Eases in.
    static float Coserp(float start, float end, float value);
    static Vec3 Coserp(Vec3 start, Vec3 end, float value);
    static Quat Coserp(Quat start, Quat end, float value);

    /// Springs past the end and settles back. Only the float form overshoots.
    static float Berp(float start, float end, float value);
    static Vec3 Berp(Vec3 start, Vec3 end, float value);
    static Quat Berp(Quat start, Quat end, float value);

    /// The bumps reach the end at 0.5 and are back at the start at 1.
    static float LerpBump(float start, float end, float value);
    static Vec3 LerpBump(Vec3 start, Vec3 end, float value);
    static Quat LerpBump(Quat start, Quat end, float value);
    static Color LerpBump(Color start, Color end, float value);
    static float SinerpBump(float start, float end, float value);
    static Vec3 SinerpBump(Vec3 start, Vec3 end, float value);
    static Quat SinerpBump(Quat start, Quat end, float value);
    static float HermiteBump(float start, float end, float value);
    static Vec3 HermiteBump(Vec3 start, Vec3 end, float value);
    static Quat HermiteBump(Quat start, Quat end, float value);

    /// From 0 at `min` to 1 at `max`, easing in and out.
    static float SmoothStep(float x, float min, float max);
    /// Between two angles in degrees, the short way round. The result is not wrapped.
    static float Clerp(float start, float end, float value);
    static float Bounce(float x);
    static bool Approx(float val, float about, float range);
    static bool Approx(Vec3 val, Vec3 about, float range);

    /// On the endless line, and on the segment.
    static Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
    static Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
};

} // namespace casino
