#pragma once

#include "platform/base/Format.h"
#include "sdk/util/TypeName.h"

namespace sdk {

/// Pointers and optionals: things that may be none, and otherwise stand for what they hold.
template <typename T>
concept Nullable = !std::is_convertible_v<const T&, std::string_view> && requires(const T& value) {
    *value;
    static_cast<bool>(value);
};

/// Any value as an argument of formatText: by its ToString, as text, number or enumeration, or else as its type's name.
template <typename T>
platform::FormatArgument toFormatArgument(const T& value)
{
    if constexpr (requires { value.ToString(); })
        return std::string(value.ToString());
    else if constexpr (Nullable<T>)
        return value ? toFormatArgument(*value) : platform::FormatArgument();
    else if constexpr (std::is_constructible_v<platform::FormatArgument, const T&>)
        return platform::FormatArgument(value);
    else
        return fullTypeName(typeid(value));
}

/// Any value's text form, the same on every device. None gives the empty text.
template <typename T>
std::string toText(const T& value)
{
    return toFormatArgument(value).written({});
}

} // namespace sdk
