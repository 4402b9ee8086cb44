#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/math/Vector.h"

namespace casino {

/// Which of a size's sides follow another's.
enum class StretchDirection { WIDTH, HEIGHT, BOTH };

ENUM_NAMES(StretchDirection, WIDTH, HEIGHT, BOTH);

/// The size after it has taken those sides from `wanted`.
constexpr Vec2 stretched(Vec2 size, Vec2 wanted, StretchDirection direction)
{
    return {direction == StretchDirection::HEIGHT ? size.x : wanted.x,
        direction == StretchDirection::WIDTH ? size.y : wanted.y};
}

} // namespace casino
