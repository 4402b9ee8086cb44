#pragma once

#include "platform/base/EnumNames.h"
#include "platform/math/Rect.h"

namespace platform {

/// One of nine points of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Where the point lies, from (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 fractionOf(Pivot pivot)
{
    const int number = static_cast<int>(pivot);
    return {static_cast<float>(number % 3) / 2, 1 - static_cast<float>(number / 3) / 2};
}

constexpr Vec2 pointOf(Rect area, Pivot pivot)
{
    return Vec2{area.x, area.y} + fractionOf(pivot) * area.size();
}

/// The rectangle of that size whose pivot lies at the origin.
constexpr Rect rectAround(Pivot pivot, Vec2 size)
{
    const Vec2 corner = -fractionOf(pivot) * size;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace platform
