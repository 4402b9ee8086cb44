/*
 * Moves its object from its original position towards a goal in x and y as the base class's
 * progress grows.
 */
#include "ui/layout/AspectRatioPositioner.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AspectRatioPositioner, AspectRatioAdapter);

void AspectRatioPositioner::describe(Description<AspectRatioPositioner>& type)
{
    type.field("goalPosition", &AspectRatioPositioner::goalPosition);
}

void AspectRatioPositioner::apply(float progress)
{
    // Mixing from the stored original, not the current position, keeps repeated calls from
    // drifting.
    transform()->setLocalPosition(mixInPlane(originalPosition, goalPosition, progress));
}

} // namespace casino
