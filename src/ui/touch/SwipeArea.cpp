/*
 * Turns a rectangle in the object's local units into screen pixels, through its own UI camera or
 * else the first one that shows its layer. The result is worked out anew on each call, so it
 * follows an object or camera that moves.
 */
#include "ui/touch/SwipeArea.h"

#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "ui/WidgetExt.h"

#include <cmath>

namespace casino {

namespace {

Ref<Camera> cameraShowing(int layer)
{
    for (const Ref<Camera>& camera : Camera::all()) {
        if (camera->shows(layer))
            return camera;
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(SwipeArea, RuxoCoroutineBehaviour);

void SwipeArea::describe(Description<SwipeArea>& type)
{
    type.field("size", &SwipeArea::size)
        .field("center", &SwipeArea::center)
        .field("swipeThreshold", &SwipeArea::swipeThreshold);
}

Rect SwipeArea::getScreenRect()
{
    // A UI camera draws what hangs under it, whatever the other cameras' layers are.
    const Ref<Camera> own = WidgetExt::getObjectCamera(sceneObject());
    const Ref<Camera> camera = own ? own : cameraShowing(sceneObject()->layer());
    if (!camera)
        return {};

    const auto onScreen = [&](Vec2 corner) {
        const Vec3 point = camera->worldToScreenPoint(transform()->toWorld(Vec3::from(corner)));
        // Fractions are cut towards zero: 10.9 becomes 10, and -10.9 becomes -10.
        return Vec2{std::trunc(point.x), std::trunc(point.y)};
    };
    // A size of (4, 2) around the center (1, 0) gives the local corners (-1, -1) and (3, 1).
    return Rect::between(onScreen(center - size / 2), onScreen(center + size / 2));
}

} // namespace casino
