/*
 * Holds a length of time as one signed 64-bit tick count, from which everything else is computed
 * on demand. The clock parts use whole-number division and drop what is smaller, while the totals
 * express the entire span in one unit, fractions included. Sums, differences and comparisons work
 * on the ticks directly and so are exact.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace platform {

/// A length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    // A tick is 100 nanoseconds, so 10,000 make a millisecond. The constants are 64-bit because a
    // day, at 864,000,000,000 ticks, would not fit in 32 bits.
    static constexpr int64_t ticksPerMillisecond = 10'000;
    static constexpr int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    // Takes the count as it is, without the rounding that the double-based factories need.
    static constexpr TimeSpan fromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan fromMilliseconds(double milliseconds);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromDays(double days);

    constexpr int64_t ticks() const { return tickCount; }

    /// The parts that a clock would show. All are negative for a negative span.
    int days() const { return static_cast<int>(tickCount / ticksPerDay); }
    // Division truncates toward zero and the remainder keeps the sign, so -90 minutes gives -1
    // hours and -30 minutes.
    int hours() const { return static_cast<int>(tickCount / ticksPerHour % 24); }
    int minutes() const { return static_cast<int>(tickCount / ticksPerMinute % 60); }
    int seconds() const { return static_cast<int>(tickCount / ticksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(tickCount / ticksPerMillisecond % 1000); }

    // Converting before dividing keeps the fraction: 90 minutes are 1.5 total hours, where hours()
    // gives 1.
    double totalDays() const { return static_cast<double>(tickCount) / ticksPerDay; }
    double totalHours() const { return static_cast<double>(tickCount) / ticksPerHour; }
    double totalMinutes() const { return static_cast<double>(tickCount) / ticksPerMinute; }
    double totalSeconds() const { return static_cast<double>(tickCount) / ticksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(tickCount) / ticksPerMillisecond; }

    /// "[-][days.]hh:mm:ss[.fffffff]".
    std::string toString() const;

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(tickCount + other.tickCount); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(tickCount - other.tickCount); }
    TimeSpan operator-() const { return TimeSpan(-tickCount); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    // Private and explicit, so that a bare number cannot become a span without its unit being
    // named.
    constexpr explicit TimeSpan(int64_t ticks)
        : tickCount(ticks)
    {
    }

    // The 64-bit range is about 10.7 million days either way, so days() fits in an int.
    int64_t tickCount = 0;
};

} // namespace platform
