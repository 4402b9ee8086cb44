/*
 * Turns a shape into its size in spots: "2x3" is upper-cased, split at the X, and gives width 2,
 * height 3.
 */
#include "lobby/data/Pinned.h"

#include "platform/base/Regex.h"
#include "platform/base/Strings.h"

namespace casino {

void Pinned::setShape(const std::string& shape)
{
    m_shape = toUpper(shape);
    const List<std::string> sides = split(m_shape, 'X');
    width = sides.count() == 2 ? tryParseInt(sides[0]).value_or(1) : 1;
    height = sides.count() == 2 ? tryParseInt(sides[1]).value_or(1) : 1;
}

} // namespace casino
