/*
 * Multiplies a capsule touch area's radius and height by their factors, then moves its centre by
 * the factor that governs each axis.
 */
#include "ui/layout/small/SmallDeviceCapsuleColliderScaler.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceCapsuleColliderScaler, SmallDeviceAdapter);

void SmallDeviceCapsuleColliderScaler::describe(Description<SmallDeviceCapsuleColliderScaler>& type)
{
    type.field("radiusFactor", &SmallDeviceCapsuleColliderScaler::radiusFactor)
        .field("heightFactor", &SmallDeviceCapsuleColliderScaler::heightFactor);
}

void SmallDeviceCapsuleColliderScaler::adapt()
{
    constexpr int alongX = 0;
    constexpr int alongZ = 2;
    const auto capsule = component<TouchArea>();
    if (!capsule)
        return;
    capsule->radius *= radiusFactor;
    capsule->height *= heightFactor;
    // A capsule along z changes in size but keeps its centre.
    if (capsule->direction == alongZ)
        return;
    // With heightFactor 2 and radiusFactor 1.5, a centre of (10, 10) becomes (20, 15) along x and
    // (15, 20) along y.
    capsule->center.x *= capsule->direction == alongX ? heightFactor : radiusFactor;
    capsule->center.y *= capsule->direction == alongX ? radiusFactor : heightFactor;
}

} // namespace casino
