#include "platform/widgets/layout/ContainerFitter.h"

#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/Widget.h"

#include <algorithm>

namespace platform {

REGISTER_COMPONENT(ContainerFitter, casino::RuxoCoroutineBehaviour);

void ContainerFitter::describe(Description<ContainerFitter>& type)
{
    type.field("container", &ContainerFitter::container)
        .field("camera", &ContainerFitter::camera)
        .field("runOnlyOnce", &ContainerFitter::runOnlyOnce);
}

void ContainerFitter::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    refresh();
}

void ContainerFitter::update()
{
    refresh();
    if (runOnlyOnce)
        setEnabled(false);
}

std::optional<Rect> ContainerFitter::containerRect()
{
    Vec3 corners[2];
    if (container) {
        const Ref<Widget> widget = container->component<Widget>();
        const Rect area = widget ? widget->localRect() : container->component<Panel>()->clipRect();
        corners[0] = container->transform()->toWorld({area.xMin(), area.yMin()});
        corners[1] = container->transform()->toWorld({area.xMax(), area.yMax()});
    } else if (const Ref<Camera> viewer = camera ? camera : UiCamera::cameraShowing(*sceneObject())) {
        const float distance = viewer->worldToViewportPoint(transform()->position()).z;
        corners[0] = viewer->viewportToWorldPoint({0, 0, distance});
        corners[1] = viewer->viewportToWorldPoint({1, 1, distance});
    } else {
        return std::nullopt;
    }

    if (const Ref<Transform>& parent = transform()->parent()) {
        for (Vec3& corner : corners)
            corner = parent->toLocal(corner);
    }
    const auto [left, right] = std::minmax(corners[0].x, corners[1].x);
    const auto [bottom, top] = std::minmax(corners[0].y, corners[1].y);
    return Rect::between({left, bottom}, {right, top});
}

} // namespace platform
