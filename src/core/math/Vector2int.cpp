/*
 * Reads a point from template data, dropping fractions toward zero, so 2.9 gives 2.
 */
#include "core/math/Vector2int.h"

#include "platform/templates/FieldSource.h"

namespace casino {

Vector2int Vector2int::fromData(const FieldSource& source)
{
    const Vec4 value = source.asVector(2);
    return {static_cast<int>(value.x), static_cast<int>(value.y)};
}

} // namespace casino
