#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

namespace economy {

/// The base of the library's background tasks, which run one cycle of work every interval.
// TODO(feature): no task runs yet, so a new interval is only kept.
class PeriodicTask : public platform::Component {
public:
    /// The new interval, in milliseconds.
    virtual void ResetInterval(int64_t interval) { this->interval = interval / 1000; }
    /// Whole seconds.
    int64_t Interval() const { return interval; }

protected:
    explicit PeriodicTask(int64_t interval)
        : interval(interval / 1000)
    {
    }

private:
    int64_t interval;
};

} // namespace economy
