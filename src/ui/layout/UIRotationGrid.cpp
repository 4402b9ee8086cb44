/*
 * Turns each child about one axis so that the children divide totalAngle evenly, at start and
 * again in update once repositionNow is set.
 */
#include "ui/layout/UIRotationGrid.h"

#include "platform/math/Vector.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(UIRotationGrid, Component);

void UIRotationGrid::describe(Description<UIRotationGrid>& type)
{
    type.field("rotationAxis", &UIRotationGrid::rotationAxis)
        .field("totalAngle", &UIRotationGrid::totalAngle)
        .field("startingOffset", &UIRotationGrid::startingOffset)
        .field("isClockwise", &UIRotationGrid::isClockwise);
}

void UIRotationGrid::reposition()
{
    List<Ref<Transform>> children = transform()->children();
    // Names compare as plain text, so "Item10" comes before "Item2"; children with equal names
    // keep their order.
    std::ranges::stable_sort(children, {}, [](const Ref<Transform>& child) { return child->sceneObject()->name(); });
    for (int i = 0; i < children.count(); ++i) {
        // Dividing by the full count keeps the last child off the first on a whole circle: four
        // children over 360 get 0, 90, 180 and 270.
        const float angle = totalAngle * static_cast<float>(i) / static_cast<float>(children.count()) + startingOffset;
        // The current angles are read first so that the other two axes keep theirs.
        Vec3 angles = children[i]->localEulerAngles();
        (rotationAxis == Axis::X          ? angles.x
                : rotationAxis == Axis::Y ? angles.y
                                          : angles.z) = isClockwise ? -angle : angle;
        children[i]->setLocalEulerAngles(angles);
    }
}

void UIRotationGrid::update()
{
    if (std::exchange(repositionNow, false))
        reposition();
}

} // namespace casino
