/*
 * Builds spans from fractional units by scaling to ticks and rounding to a whole tick, and writes
 * a span as text.
 */
#include "platform/base/TimeSpan.h"

#include "platform/base/Format.h"
#include "platform/base/Rounding.h"

#include <cstdlib>

namespace platform {

TimeSpan TimeSpan::fromMilliseconds(double milliseconds)
{
    return TimeSpan(roundToLong(milliseconds * ticksPerMillisecond));
}

TimeSpan TimeSpan::fromSeconds(double seconds)
{
    return TimeSpan(roundToLong(seconds * ticksPerSecond));
}

TimeSpan TimeSpan::fromMinutes(double minutes)
{
    return TimeSpan(roundToLong(minutes * ticksPerMinute));
}

TimeSpan TimeSpan::fromHours(double hours)
{
    return TimeSpan(roundToLong(hours * ticksPerHour));
}

TimeSpan TimeSpan::fromDays(double days)
{
    return TimeSpan(roundToLong(days * ticksPerDay));
}

std::string TimeSpan::toString() const
{
    // Each part carries the span's sign, so the sign is written once here and the parts go out as
    // absolute values. A span of -90.5 seconds gives "-00:01:30.5000000"; days and fraction appear
    // only when not zero.
    std::string text = tickCount < 0 ? "-" : "";
    if (days() != 0)
        text += formatText("{0}.", std::abs(days()));
    text += formatText("{0:D2}:{1:D2}:{2:D2}", std::abs(hours()), std::abs(minutes()), std::abs(seconds()));
    if (const int64_t fraction = tickCount % ticksPerSecond)
        text += formatText(".{0:D7}", std::abs(fraction));
    return text;
}

} // namespace platform
