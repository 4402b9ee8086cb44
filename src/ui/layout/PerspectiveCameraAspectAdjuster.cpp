/*
 * Replaces the viewport of the camera on the same object, once at creation, if the flag is set and
 * the device counts as a small mobile.
 */
#include "ui/layout/PerspectiveCameraAspectAdjuster.h"

#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "ui/MobileUIUtil.h"

namespace casino {

REGISTER_COMPONENT(PerspectiveCameraAspectAdjuster, Component);

void PerspectiveCameraAspectAdjuster::describe(Description<PerspectiveCameraAspectAdjuster>& type)
{
    type.field("fixSmallDeviceViewportRect", &PerspectiveCameraAspectAdjuster::fixSmallDeviceViewportRect);
}

void PerspectiveCameraAspectAdjuster::onCreate()
{
    constexpr Rect smallViewport{0, 0.006f, 1, 0.979f};
    // With the flag off, the device is not asked and the camera keeps its viewport.
    if (fixSmallDeviceViewportRect && MobileUIUtil::isSmallMobile())
        component<Camera>()->viewport = smallViewport;
}

} // namespace casino
