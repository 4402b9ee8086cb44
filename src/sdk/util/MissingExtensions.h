#pragma once

#include "platform/base/DateTime.h"
#include "sdk/util/TextForm.h"

/// Formatting shorthands that take the SDK's own types as arguments.
namespace sdk::MissingExtensions {

template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments)
{
    return platform::formatText(format, toFormatArgument(arguments)...);
}

template <typename... Arguments>
std::string& AppendFormatEx(std::string& builder, std::string_view format, const Arguments&... arguments)
{
    return builder += Format(format, arguments...);
}

template <typename Type, typename Parent>
constexpr bool IsSubclassOf = std::is_base_of_v<Parent, Type> && !std::is_same_v<Parent, Type>;

inline std::string ToLongDateString(platform::DateTime date)
{
    return date.toString("dddd, MMMM d, yyyy");
}

} // namespace sdk::MissingExtensions
