#include "platform/widgets/layout/Anchor.h"

#include "platform/templates/Description.h"

namespace platform {

namespace {

/// Rounding errors alone must not count as a move, or everything below would be worked out anew in each frame.
constexpr float tolerance = 0.001f;

} // namespace

REGISTER_COMPONENT(Anchor, ContainerFitter);

void Anchor::describe(Description<Anchor>& type)
{
    type.field("side", &Anchor::side)
        .field("relativeOffset", &Anchor::relativeOffset)
        .field("pixelOffset", &Anchor::pixelOffset);
}

void Anchor::refresh()
{
    const std::optional<Rect> area = containerRect();
    if (!area)
        return;
    const Vec2 point = pointOf(*area, side) + relativeOffset * area->size() + pixelOffset;
    const Vec3 position = transform()->localPosition();
    if (distance(point, position.xy()) > tolerance)
        transform()->setLocalPosition(Vec3::from(point, position.z));
}

} // namespace platform
