/*
 * Converts between screen pixels, interface units and world positions, and finds the anchors and
 * cameras that widgets belong to. The size methods rest on pixelFactor, which reads the shared
 * uiRoot, so that must be assigned before they are called. The camera for an object's events is
 * sought among its own ancestors first and then among the listed UI cameras. Input is switched for
 * those listed cameras together with the back key.
 */
#include "ui/WidgetExt.h"

#include "core/game/AppSettings.h"
#include "core/math/CommonMath.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/UiScreen.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/UiRoot.h"
#include "platform/widgets/Widget.h"
#include "ui/layout/OrthoCameraAspectAdjuster.h"
#include "ui/touch/TouchInput.h"

namespace casino {

namespace {

// These must match the object names in the scene; if one is not found, attachToAnchor warns and
// leaves the child where it was.
constexpr const char* centerAnchorPath = "UI Root (2D)/0 Camera/Anchor Center";
constexpr const char* overlayCenterAnchorPath = "UI Root (2D)/2 Overlay Camera/Anchor Center";

Ref<SceneObject> findAnchor(WidgetExt::SceneAnchor anchor)
{
    switch (anchor) {
    case WidgetExt::SceneAnchor::CENTER:
        return Scenes::find(centerAnchorPath);
    case WidgetExt::SceneAnchor::OVERLAY_CENTER:
        return Scenes::find(overlayCenterAnchorPath);
    case WidgetExt::SceneAnchor::DIALOG:
        return WidgetExt::dialogAnchor();
    default:
        return nullptr;
    }
}

void switchInput(bool on)
{
    WidgetExt::switchBackKey(on);
    for (const Ref<UiCamera>& camera : UiCamera::all())
        camera->useMouse = camera->useTouch = on;
}

void forgetUiRoot()
{
    WidgetExt::uiRoot = nullptr;
}
REGISTER_SHUTDOWN(forgetUiRoot);

} // namespace

float WidgetExt::pixelFactor()
{
    // A screen 960 high with a manualHeight of 640 gives 1.5, so a width of 1440 pixels measures
    // 960 units.
    return static_cast<float>(Screen::height()) / uiRoot->manualHeight;
}

float WidgetExt::effectiveScreenWidth()
{
    return Screen::width() / pixelFactor();
}

float WidgetExt::effectiveScreenHeight()
{
    // Comes out as manualHeight, apart from rounding, whatever the screen's own height.
    return Screen::height() / pixelFactor();
}

float WidgetExt::uiScreenWidth()
{
    return effectiveScreenWidth()
        / OrthoCameraAspectAdjuster::shrinkFor(static_cast<float>(Screen::width()) / Screen::height());
}

float WidgetExt::uiScreenHeight()
{
    return effectiveScreenHeight()
        / OrthoCameraAspectAdjuster::shrinkFor(static_cast<float>(Screen::width()) / Screen::height());
}

float WidgetExt::aspectRatio()
{
    return CommonMath::round(static_cast<float>(Screen::width()) / Screen::height(), 2);
}

void WidgetExt::attachToAnchor(const Ref<SceneObject>& child, SceneAnchor anchor, Vec3 offset)
{
    if (!child)
        return;
    // A missing root is only reported; the search for the anchor still goes ahead.
    if (!uiRoot)
        logError(
            formatText("Could not attach '{0}', Widget root object was not assigned from WidgetLoader", child->name()));

    const Ref<SceneObject> parent = findAnchor(anchor);
    if (!parent) {
        logWarning("Couldn't find Widget anchor " + enumName(anchor) + " for SceneObject " + child->name());
        return;
    }
    // Scale and position are local to the parent, so they are set once the new one is in place.
    child->transform()->setParent(parent->transform());
    child->transform()->setLocalScale(Vec3::one());
    child->transform()->setLocalPosition(offset);
}

void WidgetExt::disableAllMouseInput()
{
    switchInput(false);
}

void WidgetExt::enableAllMouseInput()
{
    if (!AppSettings::isQuitting)
        switchInput(true);
}

bool WidgetExt::shouldProcessMouse()
{
    return !TouchInput::isDragging;
}

Vector2int WidgetExt::touchPosition()
{
    const int height = Screen::height();
    // Moves the origin to the middle of the screen and flips y: on 800 by 600, a touch at (500,
    // 100) becomes (100, 200).
    return {TouchInput::position.x - Screen::width() / 2, height - TouchInput::position.y - height / 2};
}

Ref<Camera> WidgetExt::getObjectCamera(const Ref<SceneObject>& object)
{
    // Starts at the parent, so this loop does not look at the object itself.
    for (Ref<Transform> ancestor = object->transform()->parent(); ancestor; ancestor = ancestor->parent()) {
        if (const Ref<Camera> camera = UiCamera::cameraOf(ancestor))
            return camera;
    }
    // A UI camera that is switched off is not listed above.
    const Ref<Component> uiCamera = CommonSceneObject::findComponentInParent("UiCamera", object);
    return uiCamera ? uiCamera->component<Camera>() : nullptr;
}

Ref<Camera> WidgetExt::getEventCamera(const Ref<SceneObject>& object)
{
    List<Ref<UiCamera>> candidates = UiCamera::all();
    // The object's own camera goes first so that it wins when several receive the layer. The list
    // is a copy, so the insertion stays local.
    if (const Ref<Camera> own = getObjectCamera(object))
        candidates.insertAt(0, own->component<UiCamera>());
    for (const Ref<UiCamera>& candidate : candidates) {
        if (candidate && candidate->receivesLayer(object->layer()))
            return candidate->camera();
    }
    logWarning("WidgetExt.getEventCamera() - No UI camera can click on " + object->name());
    return nullptr;
}

Vector2int WidgetExt::screenPositionOfWorld(const Ref<Camera>& camera, Vec3 worldPosition)
{
    if (!camera)
        return Vector2int::zero();
    const Vec3 point = camera->worldToScreenPoint(worldPosition);
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

Vec2 WidgetExt::localPositionOfPosition(const Ref<Transform>& transform, Vec3 position)
{
    // Rotation is not undone: an offset of 30 at a world scale of 2 gives 15 however the transform
    // is turned.
    const Vec3 offset = position - transform->position();
    const Vec3 scale = CommonTransform::getWorldScale(transform);
    return {offset.x / scale.x, offset.y / scale.y};
}

Bounds WidgetExt::screenBounds(const Ref<Camera>& camera, const Ref<SceneObject>& object, bool usePixelFactor)
{
    const Bounds world = CommonSceneObject::getObjectBounds(object, false, usePixelFactor);
    const auto project = [&](Vec3 point) { return Vec3::from(screenPositionOfWorld(camera, point).toVec2()); };

    // Starting from a projected corner keeps the screen's origin out of the box. All eight corners
    // are projected because a tilted view can put any of them at the edge.
    Bounds corners{project(world.min()), {}};
    for (const float x : {-1, 1}) {
        for (const float y : {-1, 1}) {
            for (const float z : {-1, 1})
                corners.include(project(world.center + world.extents() * Vec3{x, y, z}));
        }
    }

    // The centre is projected by itself, and the factor below multiplies it alone, not the size.
    Vector2int center = screenPositionOfWorld(camera, world.center);
    if (usePixelFactor)
        center = {static_cast<int>(center.x * pixelFactor()), static_cast<int>(center.y * pixelFactor())};
    return {Vec3::from(center.toVec2()), corners.size};
}

Bounds WidgetExt::getObjectBounds(const Ref<SceneObject>& root)
{
    Bounds bounds;
    for (const Ref<Widget>& widget : root->componentsInChildren<Widget>(Include::Inactive)) {
        const Vec3 position = CommonTransform::localPositionToParent(widget->transform(), root->transform());
        // The scale doubles as the widget's size, and the pivot then shifts the position to the
        // middle of its rectangle.
        const Vec3 size = CommonTransform::localScaleToParent(widget->transform(), root->transform());
        bounds.include(Bounds{position + Vec3::from(rectAround(widget->pivot, size.xy()).center()), size});
    }
    return bounds;
}

// UiScreen is declared under core and answered here, so its callers need not include the ui
// headers.
float UiScreen::pixelFactor()
{
    return WidgetExt::pixelFactor();
}

Ref<Camera> UiScreen::eventCamera(const Ref<SceneObject>& object)
{
    return WidgetExt::getEventCamera(object);
}

} // namespace casino
