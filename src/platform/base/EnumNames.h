#pragma once

#include "platform/base/List.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Gives an enumeration its names. Write it once after the enumeration (or after its class), in the same namespace:
///
///     ENUM_NAMES(Reel::State, Stopped, Spinning, Stopping);
///
/// A trailing underscore is not part of a name, so that `default_` is "default".
#define ENUM_NAMES(Type, ...)                                                                                          \
    [[maybe_unused]] inline ::platform::EnumTable<Type> enumTableOf(Type)                                              \
    {                                                                                                                  \
        using ListedType = Type;                                                                                       \
        using enum Type;                                                                                               \
        static constexpr ListedType listedValues[] = {__VA_ARGS__};                                                    \
        return {#__VA_ARGS__, listedValues, sizeof(listedValues) / sizeof(listedValues[0])};                           \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Type>)

namespace platform {

/// An enumeration's values beside their comma-separated names.
template <typename E>
struct EnumTable {
    std::string_view names;
    const E* values;
    int count;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { enumTableOf(value); };

namespace detail {
std::string_view listedName(std::string_view names, int position);
/// The name's position, or -1.
int listedPosition(std::string_view names, std::string_view name, bool ignoreCase);
} // namespace detail

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string enumName(E value)
{
    const EnumTable<E> table = enumTableOf(value);
    for (int i = 0; i < table.count; ++i) {
        if (table.values[i] == value)
            return std::string(detail::listedName(table.names, i));
    }
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name, bool ignoreCase = false)
{
    const EnumTable<E> table = enumTableOf(E{});
    const int position = detail::listedPosition(table.names, name, ignoreCase);
    if (position < 0)
        return std::nullopt;
    return table.values[position];
}

/// All values, in the order in which they were listed.
template <NamedEnum E>
List<E> enumValues()
{
    const EnumTable<E> table = enumTableOf(E{});
    return List<E>(table.values, table.values + table.count);
}

} // namespace platform
