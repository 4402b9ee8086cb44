#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"

namespace casino {

enum class Space { Local, World };

/// Sets single parts of a position or scale, and works out scales and offsets along a chain of parents.
class CommonTransform {
public:
    using Target = const Ref<Transform>&;

    static void setX(Target transform, float x, Space space = Space::Local);
    static void setY(Target transform, float y, Space space = Space::Local);
    static void setZ(Target transform, float z, Space space = Space::Local);

    /// Puts it at its parent's origin, unturned and at scale one.
    static void resetLocal(Target transform);

    /// The x, y and z of the local scale.
    static void setWidth(Target transform, float value);
    static void setHeight(Target transform, float value);
    static void setDepth(Target transform, float value);

    /// The product of the local scales, and the plain sum of the local positions, up to but without `parent`.
    static Vec3 localScaleToParent(Target child, Target parent);
    static Vec3 localPositionToParent(Target child, Target parent);

    static Vec3 getWorldScale(Target transform);
    static void setWorldScale(Target transform, Vec3 scale);
    static Vec3 localToWorldDistance(Target localTransform, Vec3 localDistance);
    /// With `correctY` it only turns, and never tilts.
    static void lookAtPoint(Target transform, Vec3 point, bool correctY = true);
};

} // namespace casino
