#include "ui/layout/OrthoCameraAspectAdjuster.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(OrthoCameraAspectAdjuster, Component);

void OrthoCameraAspectAdjuster::describe(Description<OrthoCameraAspectAdjuster>& type)
{
    type.field("adjustX", &OrthoCameraAspectAdjuster::adjustX).field("adjustY", &OrthoCameraAspectAdjuster::adjustY);
}

void OrthoCameraAspectAdjuster::update()
{
    setEnabled(false);
    const float factor = std::min(1.0f, component<Camera>()->aspect() / BASE_ASPECT);
    transform()->setLocalScale(
        {baseScale.x * (adjustX ? factor : 1), baseScale.y * (adjustY ? factor : 1), baseScale.z});
}

} // namespace casino
