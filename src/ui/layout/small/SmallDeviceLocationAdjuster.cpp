/*
 * Sets the x coordinate, the y coordinate or both to fixed values, as the direction selects.
 */
#include "ui/layout/small/SmallDeviceLocationAdjuster.h"

#include "core/scene/CommonTransform.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceLocationAdjuster, SmallDeviceAdapter);

void SmallDeviceLocationAdjuster::describe(Description<SmallDeviceLocationAdjuster>& type)
{
    type.field("newXLocation", &SmallDeviceLocationAdjuster::newXLocation)
        .field("newYLocation", &SmallDeviceLocationAdjuster::newYLocation)
        .field("direction", &SmallDeviceLocationAdjuster::direction);
}

void SmallDeviceLocationAdjuster::adapt()
{
    // Each test rules out only the opposite axis, so BOTH passes the two of them, while X writes x
    // and ignores newYLocation.
    if (direction != Direction::Y)
        CommonTransform::setX(transform(), newXLocation);
    if (direction != Direction::X)
        CommonTransform::setY(transform(), newYLocation);
}

} // namespace casino
