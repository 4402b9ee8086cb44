#pragma once

#include "platform/base/Rounding.h"
#include "platform/base/SystemClock.h"

namespace sdk {

/// Measures real time, for loops that block: a virtual clock stands still while they run.
class Stopwatch {
public:
    double elapsedMilliseconds() const { return (platform::monotonicSeconds() - startSeconds) * 1000; }

private:
    double startSeconds = platform::monotonicSeconds();
};

inline int wholeMilliseconds(platform::TimeSpan span)
{
    return platform::truncateToInt(span.totalMilliseconds());
}

} // namespace sdk
