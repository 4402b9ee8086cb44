/*
 * Sets the side of the Anchor on the same object when the base class calls adapt; an object
 * without an anchor is left as it is, with no warning.
 */
#include "ui/layout/small/SmallDeviceAnchorSideChanger.h"

#include "platform/templates/Description.h"
#include "platform/widgets/layout/Anchor.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceAnchorSideChanger, SmallDeviceAdapter);

void SmallDeviceAnchorSideChanger::describe(Description<SmallDeviceAnchorSideChanger>& type)
{
    type.field("newSide", &SmallDeviceAnchorSideChanger::newSide);
}

void SmallDeviceAnchorSideChanger::adapt()
{
    if (const auto anchor = component<Anchor>())
        anchor->side = newSide;
}

} // namespace casino
