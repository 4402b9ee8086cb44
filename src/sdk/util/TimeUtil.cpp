/*
 * Converts millisecond timestamps to dates and tells the SDK's present, which is the override if
 * set and the engine's clock otherwise.
 */
#include "sdk/util/TimeUtil.h"

#include "platform/engine/Time.h"
#include "sdk/util/Teardown.h"

#include <cmath>
#include <mutex>

namespace sdk {

namespace {

std::mutex startTimeMutex;
std::optional<DateTime> startTime;

const Teardown teardown(Teardown::Stage::Globals, [] {
    const std::lock_guard lock(startTimeMutex);
    startTime.reset();
    TimeUtil::OverrideDateTimeUtc.reset();
});

} // namespace

DateTime TimeUtil::MillisecondsTimestampToDateTime(double timestamp)
{
    // A timestamp of 1500.6 gives the date 1501 ms after the epoch.
    return Epoch() + TimeSpan::fromMilliseconds(std::round(timestamp));
}

DateTime TimeUtil::CurrentDateTime()
{
    return OverrideDateTimeUtc ? *OverrideDateTimeUtc : wallClock();
}

float TimeUtil::CurrentTime()
{
    const DateTime now = CurrentDateTime();
    const std::lock_guard lock(startTimeMutex);
    // The first call fixes the start and gives 0; with a start at 12:00:00, a call at 12:00:02.5
    // gives 2.5. The lock keeps two first callers from both setting it.
    if (!startTime)
        startTime = now;
    return static_cast<float>((now - *startTime).totalSeconds());
}

DateTime TimeUtil::wallClock()
{
    return platform::Time::utcNow();
}

} // namespace sdk
