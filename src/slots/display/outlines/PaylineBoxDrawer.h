#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/render/Mesh.h"
#include "slots/display/outlines/PaylineDrawer.h"

namespace casino {

class ReelGame;
struct PaylineMesh;

/// Draws the frame around a winning cell.
class PaylineBoxDrawer : public PaylineDrawer {
public:
    PaylineBoxDrawer(Vec3 position3, const Ref<ReelGame>& activeGame);

    /// The outline, the inline and the highlight.
    List<MeshPart> refreshShape();
    Shared<PaylineMesh> computeBoxMesh(float thickness, float softness, float zOffset) const;

    Vec2 position;
    /// Half the width and half the height.
    Vec2 boxSize{1, 1};
    Vec2 boxCenterOffset;
};

} // namespace casino
