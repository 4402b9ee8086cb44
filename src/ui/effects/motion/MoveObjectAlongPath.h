#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

namespace casino {

/// Flies its object along a curve through a list of points, and can turn it to face along the curve.
class MoveObjectAlongPath : public Component {
public:
    void startObjectAlongPath(
        List<Ref<Transform>> objectPath, float time, bool needsToReverse, bool needsAngleAdjustment);
    Routine startAndWaitForObjectAlongPath(
        List<Ref<Transform>> objectPath, float time, bool needsToReverse, bool needsAngleAdjustment);

    bool isAnimating = false;

private:
    void moveObject(float percent);

    void moveObjectComplete() { isAnimating = false; }

    List<Ref<Transform>> path;
    bool shouldReverse = false;
    bool doAngle = false;
};

} // namespace casino
