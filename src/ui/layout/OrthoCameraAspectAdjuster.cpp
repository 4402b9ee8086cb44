/*
 * Scales the camera's object on the chosen axes, always from the scale stored at creation, so that
 * repeated runs do not add up.
 */
#include "ui/layout/OrthoCameraAspectAdjuster.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(OrthoCameraAspectAdjuster, Component);

void OrthoCameraAspectAdjuster::describe(Description<OrthoCameraAspectAdjuster>& type)
{
    type.field("adjustX", &OrthoCameraAspectAdjuster::adjustX).field("adjustY", &OrthoCameraAspectAdjuster::adjustY);
}

void OrthoCameraAspectAdjuster::update()
{
    // Switching off here ends the updates after this one, until something enables the component
    // again.
    setEnabled(false);
    const float factor = shrinkFor(component<Camera>()->aspect());
    // An aspect of 1.2 gives a factor of 0.9.
    transform()->setLocalScale(
        {baseScale.x * (adjustX ? factor : 1), baseScale.y * (adjustY ? factor : 1), baseScale.z});
}

} // namespace casino
