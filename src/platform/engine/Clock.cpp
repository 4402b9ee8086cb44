/*
 * Supplies the machine's clock, with monotonic time for measuring spans and wall-clock time, which
 * can jump when the system's clock is set, for Unix seconds.
 */
#include "platform/engine/Clock.h"

#include "platform/base/SystemClock.h"

#include <chrono>

namespace platform {

namespace {

class MachineClock final : public Clock {
public:
    double elapsedSeconds() const override { return monotonicSeconds(); }

    double unixSeconds() const override
    {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

} // namespace

const Clock& Clock::system()
{
    // Being local, the clock is built on first use, and C++ makes that safe among threads.
    static const MachineClock clock;
    return clock;
}

} // namespace platform
