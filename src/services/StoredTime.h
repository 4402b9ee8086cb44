#pragma once

#include "platform/base/DateTime.h"

#include <optional>
#include <string>

namespace casino::StoredTime {

/// A time as stored settings keep it: the decimal count of 100-nanosecond steps since 1601-01-01 00:00 UTC.
std::string toFileTimeText(platform::DateTime utc);

/// None for a text that is not such a count.
std::optional<platform::DateTime> fromFileTimeText(const std::string& text);

} // namespace casino::StoredTime
