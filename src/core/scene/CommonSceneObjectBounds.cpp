/*
 * Measures an object's tree, scales it to fit a given room, and outlines touch areas with a line.
 * Both fitting calls first set a known scale, then measure with getObjectBounds, and derive the
 * final scale from the tightest axis. That order matters, because the measured size depends on the
 * scale at that moment.
 */
#include "core/scene/CommonSceneObject.h"

#include "core/scene/CommonTransform.h"
#include "core/scene/Layers.h"
#include "core/scene/UiScreen.h"
#include "platform/input/TouchArea.h"
#include "platform/render/LineRenderer.h"
#include "platform/widgets/Widget.h"

#include <algorithm>

namespace casino {

namespace {

// Puts the outline late in the sorting order.
constexpr int outlineSortingOrder = 31999;
// A share of the shorter side: a 200 by 100 area gets 0.25.
constexpr float outlineOvershoot = 0.0025f;

/// Round shapes are outlined by their radius, not their diameter.
Vec2 outlineSizeOf(const TouchArea& area)
{
    if (area.shape == TouchArea::Shape::Box)
        return area.size.xy();
    const bool isCapsule = area.shape == TouchArea::Shape::Capsule;
    // A capsule has its height along its own axis and its radius across. With direction 1, height
    // 4 and radius 1 the outline is 1 wide and 4 high.
    const auto along = [&](int axis) { return isCapsule && area.direction == axis ? area.height : area.radius; };
    return {along(0), along(1)};
}

Bounds boundsOf(const Widget& widget, float scaleFactor)
{
    const Vec3 size = CommonTransform::getWorldScale(widget.transform()) * scaleFactor;
    // The position is that of the pivot, so the offset from pivot to centre is added. Without it,
    // a widget not pivoted at its middle would get shifted bounds.
    return {widget.transform()->position() + Vec3::from(rectAround(widget.pivot, size.xy()).center()), size};
}

/// The largest factor by which the size still fits the room. An axis without extent sets no limit.
std::optional<float> fittingFactor(Vec3 size, Vec3 room)
{
    // Stays empty if no axis has extent, and the callers then use 1. A size of (4, 2, 0) in a room
    // of (2, 2, 2) gives 0.5 from x and 1 from y, skips z, and so results in 0.5.
    std::optional<float> factor;
    for (float Vec3::* axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        if (size.*axis > 0 && (!factor || room.*axis / size.*axis < *factor))
            factor = room.*axis / size.*axis;
    }
    return factor;
}

} // namespace

bool CommonSceneObject::getColliderWorldCenter(const Ref<TouchArea>& collider, Vec3& worldCenter)
{
    // The output is written in either case: without a collider it is zero and the result is false.
    worldCenter = collider ? collider->worldCenter() : Vec3::zero();
    return static_cast<bool>(collider);
}

Ref<LineRenderer> CommonSceneObject::drawCollider(const Ref<TouchArea>& collider, float width)
{
    if (!collider)
        return nullptr;

    const Vec2 size = outlineSizeOf(*collider);
    const Vec2 min = collider->center.xy() - size / 2;
    const Vec2 max = collider->center.xy() + size / 2;
    const float z = collider->center.z - 1;
    const float overshoot = std::min(size.x, size.y) * outlineOvershoot;

    // An existing line on the object is reused, so drawing again replaces the earlier outline.
    const Ref<LineRenderer> line = collider->sceneObject()->componentOrAdd<LineRenderer>();
    // The points are built from the area's local centre and size, so the line has to read them in
    // the object's own space.
    line->useWorldSpace = false;
    line->sortingOrder = outlineSortingOrder;
    // Runs from the lower right corner to the left, up, to the right and down to the start again,
    // with a small overshoot after each of the three corners in between.
    line->positions = {
        {max.x, min.y, z},
        {min.x, min.y, z},
        {min.x - overshoot, min.y, z},
        {min.x, max.y, z},
        {min.x, max.y + overshoot, z},
        {max.x, max.y, z},
        {max.x + overshoot, max.y, z},
        {max.x, min.y, z},
    };
    line->setWidth(width, width);
    line->setEnabled(true);
    return line;
}

Bounds CommonSceneObject::getObjectBounds(Object sceneObject, bool includeInactive, bool usePixelFactor)
{
    if (!sceneObject)
        return {};

    // Starts with no size at the object's position, which is why that position is always inside
    // the result.
    Bounds bounds{sceneObject->transform()->position(), {}};
    bool found = false;
    for (const Ref<Renderer>& renderer : sceneObject->componentsInChildren<Renderer>(includeIf(includeInactive))) {
        // A renderer on this layer does not count as found either, so a tree with nothing else
        // falls back to its touch areas.
        if (renderer->sceneObject()->layer() == Layers::ID_WIDGET_IGNORE_BOUNDS)
            continue;
        // Set before the size test: a renderer without width or height adds nothing to the bounds
        // but still rules out the touch areas.
        found = true;
        if (const Bounds drawn = renderer->bounds(); drawn.size.x != 0 && drawn.size.y != 0)
            bounds.include(drawn);
    }
    for (const Ref<Widget>& widget : sceneObject->componentsInChildren<Widget>(includeIf(includeInactive))) {
        found = true;
        bounds.include(boundsOf(*widget, usePixelFactor ? UiScreen::pixelFactor() : 1));
    }
    if (!found) {
        // The fallback looks at inactive touch areas whatever `includeInactive` says.
        for (const Ref<TouchArea>& area : sceneObject->componentsInChildren<TouchArea>(Include::Inactive))
            bounds.include(area->bounds());
    }
    return bounds;
}

void CommonSceneObject::fitSceneObject(Object sceneObject, Vec3 maxScale, Vec3 fitSize)
{
    // Measured at its largest permitted scale, the object can only need shrinking. A factor of 0.5
    // halves `maxScale`, while a factor of 3 leaves it as it is.
    sceneObject->transform()->setLocalScale(maxScale);
    const float factor = fittingFactor(getObjectBounds(sceneObject).size, fitSize).value_or(1);
    if (factor < 1)
        sceneObject->transform()->setLocalScale(maxScale * factor);
}

Bounds CommonSceneObject::fitSceneObjectToPanel(Object sceneObject, Vec2 panelPixelSize, float scaleValue)
{
    CommonTransform::setWorldScale(sceneObject->transform(), Vec3::one());
    const Bounds bounds = getObjectBounds(sceneObject);
    // The panel has no depth, so its width serves as the limit for z. Unlike fitSceneObject this
    // may also enlarge: bounds of 2 by 1 in a panel of 100 by 100 give 50.
    const float factor = fittingFactor(bounds.size, Vec3::from(panelPixelSize, panelPixelSize.x)).value_or(1);
    sceneObject->transform()->setLocalScale(Vec3::one() * factor * scaleValue);
    return bounds;
}

} // namespace casino
