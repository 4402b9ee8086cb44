/*
 * Measures the part of the screen that an object and its children cover: the corners of each
 * renderer, widget and rich text go through the camera that shows it, and one rectangle grows
 * around them all. The row span is that rectangle's bottom and top; a piece that no camera shows
 * adds nothing.
 */
#include "tests/support/ScreenRows.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/text/RichText.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/Widget.h"

namespace casino {

std::optional<Bounds> screenAreaOf(const Ref<SceneObject>& object)
{
    std::optional<Bounds> area;
    // A null `local` means the box is in world space already; otherwise each corner is carried
    // through the transform first, so a turned piece is measured by where its corners land. A box
    // centred on 10 and 4 wide has corners at 8 and 12.
    const auto add = [&area](const Ref<Camera>& camera, const Bounds& box, const Transform* local) {
        for (const float x : {-0.5f, 0.5f}) {
            for (const float y : {-0.5f, 0.5f}) {
                Vec3 corner = box.center + box.size * Vec3{x, y, 0};
                if (local)
                    corner = local->toWorld(corner);
                Vec3 shown = camera->worldToScreenPoint(corner);
                shown.z = 0;
                // The first corner starts the area with no size, so no point but the drawn corners
                // can stretch it.
                if (area)
                    area->include(shown);
                else
                    area = Bounds{shown, {}};
            }
        }
    };
    for (const Ref<Renderer>& renderer : object->componentsInChildren<Renderer>()) {
        if (const Ref<Camera> camera = UiCamera::cameraShowing(*renderer->sceneObject()))
            add(camera, renderer->bounds(), nullptr);
    }
    for (const Ref<Widget>& widget : object->componentsInChildren<Widget>()) {
        const Rect rect = widget->localRect();
        if (const Ref<Camera> camera = UiCamera::cameraShowing(*widget->sceneObject()))
            add(camera, Bounds{Vec3{rect.center().x, rect.center().y, 0}, Vec3{rect.width, rect.height, 0}},
                widget->sceneObject()->transform().get());
    }
    for (const Ref<RichText>& text : object->componentsInChildren<RichText>()) {
        if (const Ref<Camera> camera = UiCamera::cameraShowing(*text->sceneObject()))
            add(camera, text->bounds(), text->sceneObject()->transform().get());
    }
    return area;
}

Span screenRowsOf(const Ref<SceneObject>& object)
{
    const std::optional<Bounds> area = screenAreaOf(object);
    // With no area, the default span has its low above its high, which `empty()` reports as true.
    return area ? Span{area->min().y, area->max().y} : Span{};
}

} // namespace casino
