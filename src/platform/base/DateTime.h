#pragma once

#include "platform/base/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A date and time of day, in UTC unless it came from toLocalTime. The default is the start of the year 1, which
/// lies before every real date.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws a Fault when there is no such date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime unixEpoch();
    static DateTime maxValue();
    /// Like all arithmetic on dates, these stop at the years 1 and 9999.
    static DateTime fromUnixSeconds(double seconds);
    static DateTime fromTicks(int64_t ticks);

    enum class Zone { Utc, Local };

    /// Reads "2014-03-09", "2014/03/09", "3/9/2014", "Mar 9, 2014" or "Sun, 09 Mar 2014", then optionally a time such
    /// as "T17:05:00.25" or " 5:05 PM" and a zone such as "Z" or "-08:00". The result is in UTC.
    static std::optional<DateTime> tryParse(std::string_view text, Zone assumedZone = Zone::Utc);
    /// Throws a Fault where tryParse gives nothing.
    static DateTime parse(std::string_view text);

    /// Ticks of 100 nanoseconds since the start of the year 1.
    int64_t ticks() const { return tickCount; }
    int64_t unixSeconds() const;
    int64_t unixMilliseconds() const;

    int year() const;
    int month() const;
    int day() const;
    /// Sunday is 0.
    int dayOfWeek() const;
    /// The first of January is 1.
    int dayOfYear() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    TimeSpan timeOfDay() const { return TimeSpan::fromTicks(tickCount % TimeSpan::ticksPerDay); }
    /// The midnight that began this day.
    DateTime date() const { return *this - timeOfDay(); }

    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    DateTime addMinutes(double minutes) const { return *this + TimeSpan::fromMinutes(minutes); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }

    /// Between UTC and the wall clock of this machine's time zone.
    DateTime toLocalTime() const;
    DateTime toUniversalTime() const;

    /// Fields are yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f to fffffff and tt (AM or PM). Text in
    /// single quotes or after a backslash stands as it is.
    std::string toString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan::fromTicks(tickCount - other.tickCount); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t tickCount = 0;
};

} // namespace platform
