#include "platform/base/DateTime.h"

#include "platform/base/Format.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace platform {

namespace {

constexpr int64_t daysBeforeUnixEpoch = 719'162;
constexpr int64_t daysBeforeYear10000 = 3'652'059;
constexpr int64_t epochTicks = daysBeforeUnixEpoch * TimeSpan::ticksPerDay;
constexpr int64_t maxTicks = daysBeforeYear10000 * TimeSpan::ticksPerDay - 1;

std::chrono::year_month_day calendarDate(int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch));
}

bool isWithin(int value, int low, int high)
{
    return value >= low && value <= high;
}

TimeSpan localOffsetAt(DateTime moment)
{
    const std::time_t seconds = moment.unixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::fromSeconds(local.tm_gmtoff);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    const bool isDate = isWithin(year, 1, 9999) && isWithin(month, 1, 12) && isWithin(day, 1, 31) && date.ok();
    if (!isDate || !isWithin(hour, 0, 23) || !isWithin(minute, 0, 59) || !isWithin(second, 0, 59))
        throw Fault(formatText("No such date: {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));

    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    tickCount = epochTicks + days * TimeSpan::ticksPerDay + hour * TimeSpan::ticksPerHour
        + minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond;
}

DateTime DateTime::unixEpoch()
{
    return fromTicks(epochTicks);
}

DateTime DateTime::maxValue()
{
    return fromTicks(maxTicks);
}

DateTime DateTime::fromUnixSeconds(double seconds)
{
    return unixEpoch().addSeconds(seconds);
}

DateTime DateTime::fromTicks(int64_t ticks)
{
    DateTime result;
    result.tickCount = std::clamp<int64_t>(ticks, 0, maxTicks);
    return result;
}

int64_t DateTime::unixSeconds() const
{
    return tickCount / TimeSpan::ticksPerSecond - epochTicks / TimeSpan::ticksPerSecond;
}

int64_t DateTime::unixMilliseconds() const
{
    return unixSeconds() * 1000 + millisecond();
}

int DateTime::year() const
{
    return static_cast<int>(calendarDate(tickCount).year());
}

int DateTime::month() const
{
    return static_cast<unsigned>(calendarDate(tickCount).month());
}

int DateTime::day() const
{
    return static_cast<unsigned>(calendarDate(tickCount).day());
}

int DateTime::dayOfWeek() const
{
    return std::chrono::weekday(calendarDate(tickCount)).c_encoding();
}

int DateTime::dayOfYear() const
{
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

DateTime DateTime::toLocalTime() const
{
    return *this + localOffsetAt(*this);
}

DateTime DateTime::toUniversalTime() const
{
    // The offset depends on the moment that is sought, so a first guess finds the side of a clock change.
    return *this - localOffsetAt(*this - localOffsetAt(*this));
}

DateTime DateTime::operator+(TimeSpan span) const
{
    return fromTicks(tickCount + std::clamp(span.ticks(), -maxTicks, maxTicks));
}

DateTime DateTime::operator-(TimeSpan span) const
{
    return fromTicks(tickCount - std::clamp(span.ticks(), -maxTicks, maxTicks));
}

} // namespace platform
