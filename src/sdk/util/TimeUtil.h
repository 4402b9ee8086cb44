#pragma once

#include "platform/base/DateTime.h"

namespace sdk {

using platform::DateTime;
using platform::TimeSpan;

/// Unix time, and the SDK's notion of the present. All dates are in UTC, and any thread may ask.
class TimeUtil {
public:
    static DateTime Epoch() { return DateTime::unixEpoch(); }

    static double DateTimeToTimestampDouble(DateTime date) { return (date - Epoch()).totalSeconds(); }
    static int64_t DateTimeToTimestamp(DateTime date) { return (date - Epoch()).ticks() / TimeSpan::ticksPerSecond; }
    static double DateTimeToMillisecondsTimestamp(DateTime date) { return (date - Epoch()).totalMilliseconds(); }

    /// These round to the nearest millisecond.
    static DateTime TimestampToDateTime(double timestamp) { return MillisecondsTimestampToDateTime(timestamp * 1000); }
    static DateTime MillisecondsTimestampToDateTime(double timestamp);

    static DateTime CurrentDateTime();
    static int64_t CurrentTimestamp() { return DateTimeToTimestamp(CurrentDateTime()); }
    static double CurrentTimestampDouble() { return DateTimeToTimestampDouble(CurrentDateTime()); }

    /// Seconds since the first call.
    static float CurrentTime();

    /// Stands in for the present in the four queries above. Set it before other threads ask.
    static inline std::optional<DateTime> OverrideDateTimeUtc;

    /// The engine's clock whatever the override: delays and batch intervals go by it.
    static DateTime wallClock();
};

} // namespace sdk
