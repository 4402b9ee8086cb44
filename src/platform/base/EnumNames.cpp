/*
 * Looks names up in the comma-separated text that ENUM_NAMES makes from its arguments. Both
 * searches walk the list with takeName, so positions match the table's values and the same
 * trimming applies in both directions.
 */
#include "platform/base/EnumNames.h"

#include "platform/base/Strings.h"

namespace platform::detail {

namespace {

// Removes the first name and its comma from the list, so repeated calls step through it. The
// result is a view into the same text.
std::string_view takeName(std::string_view& names)
{
    const std::size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    while (name.starts_with(' '))
        name.remove_prefix(1);
    if (name.ends_with('_'))
        name.remove_suffix(1);
    return name;
}

} // namespace

std::string_view listedName(std::string_view names, int position)
{
    for (int i = 0; i < position; ++i)
        takeName(names);
    return takeName(names);
}

int listedPosition(std::string_view names, std::string_view name, bool ignoreCase)
{
    for (int position = 0; !names.empty(); ++position) {
        const std::string_view listed = takeName(names);
        if (ignoreCase ? equalsIgnoreCase(listed, name) : listed == name)
            return position;
    }
    return -1;
}

} // namespace platform::detail
