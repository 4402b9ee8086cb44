/*
 * Finds what lies under a screen point and which camera shows an object. Each component is listed
 * in PointerRouter's cameras while it is enabled, and the hit tests and cameraOf() walk that list.
 * A hit test goes from the topmost listening camera downwards and stops at the first touch area
 * that passes. The hovered and selected objects and the event position live in the router, and the
 * functions here pass them on.
 */
#include "platform/widgets/UiCamera.h"

#include "platform/engine/Engine.h"
#include "platform/gui/GuiSystem.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PointerRouter.h"

#include <algorithm>

namespace platform {

namespace {

/// Those that take input now, the topmost first.
List<Ref<UiCamera>> listeningCameras()
{
    // Each hit test sorts them, so every camera is looked up once rather than at each comparison.
    struct Listening {
        float depth;
        Ref<UiCamera> ui;
    };
    List<Listening> listening;
    for (const Ref<UiCamera>& ui : UiCamera::all()) {
        const Ref<Camera> camera = ui->camera();
        if (camera && camera->isEnabled() && (ui->useMouse || ui->useTouch))
            listening.push_back({camera->depth, ui});
    }
    // Stable, so that of two cameras at the same depth the one enabled first keeps its precedence.
    std::ranges::stable_sort(listening, std::greater(), &Listening::depth);
    List<Ref<UiCamera>> cameras;
    for (const Listening& entry : listening)
        cameras.push_back(entry.ui);
    return cameras;
}

} // namespace

REGISTER_COMPONENT(UiCamera, casino::RuxoCoroutineBehaviour);

void UiCamera::describe(Description<UiCamera>& type)
{
    type.field("useMouse", &UiCamera::useMouse)
        .field("useTouch", &UiCamera::useTouch)
        .field("eventMask", &UiCamera::eventMask);
}

void UiCamera::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    PointerRouter::instance().cameras.push_back(this);
}

void UiCamera::onDisable()
{
    RuxoCoroutineBehaviour::onDisable();
    // Must mirror onEnable(): an entry left behind would still be walked by the hit tests.
    PointerRouter::instance().cameras.remove(Ref<UiCamera>(this));
}

List<Ref<UiCamera>> UiCamera::all()
{
    return PointerRouter::instance().cameras;
}

Ref<Camera> UiCamera::camera() const
{
    // A failed search is not remembered, so a Camera that is added later is still found.
    if (!foundCamera)
        foundCamera = component<Camera>();
    return foundCamera;
}

Ref<Camera> UiCamera::cameraOf(const Ref<Transform>& transform)
{
    for (const Ref<UiCamera>& ui : PointerRouter::instance().cameras) {
        if (ui->transform() == transform)
            return ui->camera();
    }
    return nullptr;
}

Ref<Camera> UiCamera::cameraShowing(const SceneObject& object)
{
    // A camera that owns the object is the only one that draws it, and it lies within that camera.
    if (const Ref<Camera> owner = Camera::ownerOf(object))
        return owner;
    Ref<Camera> topmost;
    for (const Ref<Camera>& camera : Camera::all()) {
        // This comes before the test of ancestry, so a camera above the object is passed over when
        // it does not show the object's layer.
        if (!camera->shows(object.layer()))
            continue;
        if (object.transform()->isWithin(camera->transform()))
            return camera;
        // The comparison is strict: among cameras of equal depth the first stays. The result is
        // empty when none shows the layer.
        if (!topmost || camera->depth > topmost->depth)
            topmost = camera;
    }
    return topmost;
}

UiCamera::Hit UiCamera::hitTest(Vec2 screenPoint)
{
    return hitTestBeneath(screenPoint, nullptr);
}

UiCamera::Hit UiCamera::hitTestBeneath(Vec2 screenPoint, const Ref<SceneObject>& object)
{
    // A developer window drawn over the game takes the presses on it: none of them is also the game's.
    if (Engine::system<GuiSystem>().takesPointerAt(screenPoint))
        return {};
    for (const Ref<UiCamera>& ui : listeningCameras()) {
        for (const TouchHit& hit : TouchArea::hitsAt(*ui->camera(), screenPoint, ui->eventMask)) {
            const Ref<Panel> panel = hit.area->componentInParents<Panel>();
            // A touch area that its panel does not show at this point, or the object to look
            // beneath, does not end the search: the next hit is tried, then the next camera.
            if ((!panel || panel->shows(hit.point)) && hit.area->sceneObject() != object)
                return {hit.area->sceneObject(), ui};
        }
    }
    return {};
}

bool UiCamera::mayReach(const TouchArea& area)
{
    if (!area.isActiveAndEnabled())
        return false;
    // No point is involved, so neither a panel's visible part nor a developer window is
    // considered. True therefore does not promise that a given press will arrive.
    return std::ranges::any_of(listeningCameras(),
        [&](const Ref<UiCamera>& ui) { return area.isTouchableThrough(*ui->camera(), ui->eventMask); });
}

bool UiCamera::isHighlighted(const Ref<SceneObject>& object)
{
    // Without the first test, an empty object would count as highlighted whenever nothing is
    // hovered.
    return object && PointerRouter::instance().hovered == object;
}

Ref<SceneObject> UiCamera::selectedObject()
{
    return PointerRouter::instance().selected;
}

void UiCamera::setSelectedObject(const Ref<SceneObject>& object)
{
    PointerRouter::instance().select(object);
}

Vec2 UiCamera::eventPosition()
{
    return PointerRouter::instance().eventPosition;
}

} // namespace platform
