#pragma once

#include "platform/base/Strings.h"
#include "sdk/util/TextForm.h"

/// Text conversion that is the same on every device, and lenient parsing.
namespace sdk::StringUtil {

template <typename T>
std::string ToStringInvariant(const T& value, std::string_view format = {})
{
    return toFormatArgument(value).written(format);
}

inline int ParseInt(std::string_view text, int defaultValue)
{
    return platform::tryParseInt(text).value_or(defaultValue);
}

inline float ParseFloat(std::string_view text, float defaultValue)
{
    return platform::tryParseFloat(text).value_or(defaultValue);
}

inline bool ParseBool(std::string_view text, bool defaultValue)
{
    return platform::tryParseBool(text).value_or(defaultValue);
}

} // namespace sdk::StringUtil
