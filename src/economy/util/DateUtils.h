#pragma once

#include "platform/base/DateTime.h"

namespace economy {

/// Converts between dates, which are in UTC, and Unix time.
class DateUtils {
public:
    // TODO(economy): milliseconds, and the date texts of the services.
    static platform::DateTime ConvertFromUnixTimestampSeconds(double seconds);
    static double ConvertToUnixTimestampSeconds(platform::DateTime date);
    static double UtcTimeInSeconds();
};

} // namespace economy
