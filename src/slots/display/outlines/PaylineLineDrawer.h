#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/render/Mesh.h"
#include "slots/display/outlines/PaylineDrawer.h"

namespace casino {

class ReelGame;
struct PaylineMesh;

/// Draws a stroke through a row of points, with mitred corners.
class PaylineLineDrawer : public PaylineDrawer {
public:
    explicit PaylineLineDrawer(const Ref<ReelGame>& game = nullptr);

    /// The outline, the inline and the highlight; nothing for fewer than two points.
    List<MeshPart> refreshShape();
    List<MeshPart> setPoints(List<Vec2> newPoints);
    Shared<PaylineMesh> computeLineMesh(float thickness, float softness, float zOffset) const;

    /// Where the edges that run at `reach` beside two segments meet at their corner p2. Each segment has a
    /// direction f and a normal t.
    static Vec2 calcIntersect(Vec2 p2, Vec2 f12, Vec2 f23, Vec2 t12, Vec2 t23, float reach);

    List<Vec2> linePoints;
};

} // namespace casino
