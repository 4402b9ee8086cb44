#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/List.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// One argument of formatText: text, a number, a truth value, an enumeration, an optional of these, or anything with
/// a `toString()`.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(const char* value);
    FormatArgument(std::string_view value);
    FormatArgument(std::string value);

    template <typename T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    FormatArgument(T value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            text = value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            text = value;
        } else if constexpr (NamedEnum<T>) {
            text = enumName(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            real = value;
        } else {
            kind = std::is_unsigned_v<T> ? Kind::Unsigned : Kind::Signed;
            whole = static_cast<long long>(value);
            byteCount = sizeof(T);
        }
    }

    template <typename T>
        requires requires(const T& value) { std::string(value.toString()); }
    FormatArgument(const T& value)
        : text(value.toString())
    {
    }

    template <typename T>
    FormatArgument(const std::optional<T>& value)
        : FormatArgument(value ? FormatArgument(*value) : FormatArgument())
    {
    }

    /// The argument as text. Only numbers heed the format.
    std::string written(std::string_view numberFormat) const;

private:
    enum class Kind { Text, Signed, Unsigned, Float, Double };

    Kind kind = Kind::Text;
    int byteCount = 0;
    long long whole = 0;
    double real = 0;
    std::string text;
};

/// As formatText, with arguments gathered at run time.
std::string formatTextList(std::string_view pattern, const List<FormatArgument>& arguments);
std::string formatTextList(std::string_view pattern, const FormatArgument* arguments, int count);

/// Fills the holes "{index[,width][:format]}" of a pattern; "{{" and "}}" are plain braces. A negative width aligns
/// left. A malformed pattern or an index without an argument throws a Fault.
///
/// Number formats are a letter with an optional precision (N grouped, F fixed, D padded, X hexadecimal, P per cent,
/// C dollars, E scientific, G general, R exact) or a picture such as "#,##0.00" or "00".
template <typename... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments)
{
    const FormatArgument erased[] = {FormatArgument(arguments)..., FormatArgument()};
    return formatTextList(pattern, erased, sizeof...(Arguments));
}

/// One value as text: `toText(1234, "N0")` is "1,234". A plain float shows 7 significant digits and a double 15.
std::string toText(const FormatArgument& value, std::string_view numberFormat = {});

} // namespace platform
