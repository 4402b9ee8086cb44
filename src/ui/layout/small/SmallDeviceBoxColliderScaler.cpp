/*
 * Scales the touch area on the same object, each axis by its own factor; a factor of 0 or less
 * leaves its axis alone.
 */
#include "ui/layout/small/SmallDeviceBoxColliderScaler.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceBoxColliderScaler, SmallDeviceAdapter);

void SmallDeviceBoxColliderScaler::describe(Description<SmallDeviceBoxColliderScaler>& type)
{
    type.field("xFactor", &SmallDeviceBoxColliderScaler::xFactor)
        .field("yFactor", &SmallDeviceBoxColliderScaler::yFactor);
}

void SmallDeviceBoxColliderScaler::adapt()
{
    const auto box = component<TouchArea>();
    if (box && xFactor > 0) {
        box->size.x *= xFactor;
        // The centre scales too, so a span from 10 to 30 at factor 1.5 becomes 15 to 45.
        box->center.x *= xFactor;
    }
    if (box && yFactor > 0) {
        box->size.y *= yFactor;
        box->center.y *= yFactor;
    }
}

} // namespace casino
