#pragma once

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/tasks/PeriodicTask.h"

namespace economy {

/// Sends the player's counters to the service.
// TODO(feature): it does nothing yet.
class PeriodicCounterSender : public PeriodicTask {
public:
    PeriodicCounterSender()
        : PeriodicTask(DefaultRuntimeValues::PERIODIC_COUNTER_SENDER_INTERVAL)
    {
    }
};

} // namespace economy
