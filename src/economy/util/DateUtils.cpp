/*
 * Turns the platform's DateTime into Unix seconds and back, and reads the current time from the
 * UTC clock before converting it the same way.
 */
#include "economy/util/DateUtils.h"

#include "platform/engine/Time.h"

namespace economy {

using namespace platform;

DateTime DateUtils::ConvertFromUnixTimestampSeconds(double seconds)
{
    return DateTime::fromUnixSeconds(seconds);
}

double DateUtils::ConvertToUnixTimestampSeconds(DateTime date)
{
    return static_cast<double>(date.unixSeconds());
}

double DateUtils::UtcTimeInSeconds()
{
    return ConvertToUnixTimestampSeconds(Time::utcNow());
}

} // namespace economy
