/*
 * Overwrites both offsets of the Anchor on the same object when the base class calls adapt, once
 * at creation and only on a small mobile device.
 */
#include "ui/layout/small/SmallDeviceAnchorAdjuster.h"

#include "core/math/Vector2int.h"
#include "platform/templates/Description.h"
#include "platform/widgets/layout/Anchor.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceAnchorAdjuster, SmallDeviceAdapter);

void SmallDeviceAnchorAdjuster::describe(Description<SmallDeviceAnchorAdjuster>& type)
{
    type.field("newRelativeX", &SmallDeviceAnchorAdjuster::newRelativeX)
        .field("newRelativeY", &SmallDeviceAnchorAdjuster::newRelativeY)
        .field("newPixelOffsetX", &SmallDeviceAnchorAdjuster::newPixelOffsetX)
        .field("newPixelOffsetY", &SmallDeviceAnchorAdjuster::newPixelOffsetY);
}

void SmallDeviceAnchorAdjuster::adapt()
{
    const auto anchor = component<Anchor>();
    if (!anchor) {
        logWarning("SmallDeviceAnchorAdjuster: the anchor to adjust does not exist on " + sceneObject()->name());
        return;
    }
    // All four values replace the anchor's own, so a field left at its default sets 0 and does not
    // mean "unchanged".
    anchor->relativeOffset = {newRelativeX, newRelativeY};
    anchor->pixelOffset = Vector2int{newPixelOffsetX, newPixelOffsetY}.toVec2();
}

} // namespace casino
