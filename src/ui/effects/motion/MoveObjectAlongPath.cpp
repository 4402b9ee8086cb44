/*
 * Runs a tween from 0 to 1 whose steps moveObject() turns into a place on the curve. Its
 * completion clears isAnimating, which the waiting routine checks each frame.
 */
#include "ui/effects/motion/MoveObjectAlongPath.h"

#include "platform/base/Counted.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(MoveObjectAlongPath, Component);

void MoveObjectAlongPath::startObjectAlongPath(
    List<Ref<Transform>> objectPath, float time, bool needsToReverse, bool needsAngleAdjustment)
{
    path = std::move(objectPath);
    shouldReverse = needsToReverse;
    doAngle = needsAngleAdjustment;
    isAnimating = true;
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &MoveObjectAlongPath::moveObject},
        {.time = time, .onComplete = {this, &MoveObjectAlongPath::moveObjectComplete}});
}

Routine MoveObjectAlongPath::startAndWaitForObjectAlongPath(
    List<Ref<Transform>> objectPath, float time, bool needsToReverse, bool needsAngleAdjustment)
{
    startObjectAlongPath(objectPath, time, needsToReverse, needsAngleAdjustment);
    // A component destroyed in mid-flight may never see its tween complete, so the second test
    // ends the wait.
    while (isAnimating && !isDestroyed())
        co_yield nextFrame;
}

void MoveObjectAlongPath::moveObject(float percent)
{
    List<Vec3> points;
    // Read anew at each step, so the curve follows points that move during the flight.
    for (const Ref<Transform>& point : path)
        points.push_back(point->position());
    Tween::putOnPath(sceneObject(), points, percent);
    if (!doAngle)
        return;

    // The curve has nothing beyond its end to look at.
    constexpr float lookAhead = 0.001f;
    // At percent 1 the samples are 0.999 and 1, which still gives a heading.
    const float from = std::min(percent, 1 - lookAhead);
    const Vec3 heading = Tween::pointOnPath(points, from + lookAhead) - Tween::pointOnPath(points, from);
    // A heading straight up gives 90 degrees, or 270 with shouldReverse, which turns the facing
    // and not the direction of travel.
    const float angle = std::atan2(heading.y, heading.x) * degreesPerRadian + (shouldReverse ? 180 : 0);
    transform()->setLocalEulerAngles(transform()->localEulerAngles().withZ(angle));
}

} // namespace casino
