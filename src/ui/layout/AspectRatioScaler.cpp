/*
 * Sets the object's local scale to a mix of the scale it had at creation and goalScale, by the
 * given progress.
 */
#include "ui/layout/AspectRatioScaler.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AspectRatioScaler, AspectRatioAdapter);

void AspectRatioScaler::describe(Description<AspectRatioScaler>& type)
{
    type.field("goalScale", &AspectRatioScaler::goalScale);
}

void AspectRatioScaler::apply(float progress)
{
    transform()->setLocalScale(mixInPlane(originalScale, goalScale, progress));
}

} // namespace casino
