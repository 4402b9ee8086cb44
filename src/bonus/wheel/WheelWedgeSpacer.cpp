/*
 * Spreads an object's children evenly round a full turn, on a direct call or from update() once
 * `spaceNow` is set, which is cleared after one pass.
 */
#include "bonus/wheel/WheelWedgeSpacer.h"

#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelWedgeSpacer, Component);

void WheelWedgeSpacer::describe(Description<WheelWedgeSpacer>& type)
{
    type.method("doSpacing", &WheelWedgeSpacer::doSpacing).field("spaceNow", &WheelWedgeSpacer::spaceNow);
}

void WheelWedgeSpacer::doSpacing()
{
    const int count = transform()->childCount();
    // Of 8 children, child 2 gets -360 * 2 / 8 = -90 degrees; with none the loop never divides.
    for (int i = 0; i < count; ++i)
        transform()->child(i)->setLocalEulerAngles({0, 0, -360.0f * i / count});
    spaceNow = false;
}

void WheelWedgeSpacer::update()
{
    if (spaceNow)
        doSpacing();
}

} // namespace casino
