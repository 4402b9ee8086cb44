/*
 * Reads the system clock as a UTC DateTime and the steady clock as plain seconds.
 */
#include "platform/base/SystemClock.h"

#include <chrono>

namespace platform {

DateTime systemNow()
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    // The cast drops whatever is finer than a tick of 100 nanoseconds.
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::unixEpoch() + TimeSpan::fromTicks(sinceEpoch.count());
}

double monotonicSeconds()
{
    // The starting point is unspecified, so only differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace platform
