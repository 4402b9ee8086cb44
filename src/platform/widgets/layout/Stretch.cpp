/*
 * Sizes an object by its local scale, from the rectangle that containerRect gives. The style picks
 * the size, pixelOffset is added after that, and the scale is written only when it differs.
 */
#include "platform/widgets/layout/Stretch.h"

#include "platform/templates/Description.h"

#include <algorithm>

namespace platform {

REGISTER_COMPONENT(Stretch, ContainerFitter);

void Stretch::describe(Description<Stretch>& type)
{
    type.field("style", &Stretch::style)
        .field("relativeSize", &Stretch::relativeSize)
        .field("pixelOffset", &Stretch::pixelOffset)
        .field("initialSize", &Stretch::initialSize);
}

void Stretch::refresh()
{
    const std::optional<Rect> area = containerRect();
    if (!area || style == Style::None)
        return;

    const Vec3 scale = transform()->localScale();
    const Vec2 room = area->size() * relativeSize;
    Vec2 size = room;
    if (style == Style::BasedOnHeight) {
        size = relativeSize * area->height;
    } else if (style == Style::FillKeepingRatio || style == Style::FitKeepingRatio) {
        // Room of 800 by 600 for 400 by 200 gives ratios 2 and 3: fitting makes 800 by 400,
        // filling 1200 by 600. Neither side of initialSize may be 0.
        const auto [fitting, filling] = std::minmax({room.x / initialSize.x, room.y / initialSize.y});
        size = initialSize * (style == Style::FitKeepingRatio ? fitting : filling);
    }
    size += pixelOffset;

    // The one-way styles leave the other axis alone.
    const Vec3 stretched{
        style == Style::Vertical ? scale.x : size.x, style == Style::Horizontal ? scale.y : size.y, scale.z};
    if (stretched != scale)
        transform()->setLocalScale(stretched);
}

} // namespace platform
