#pragma once

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/tasks/PeriodicTask.h"

namespace economy {

/// Sends the queued tracking events.
// TODO(feature): it sends nothing yet.
class PeriodicEventSender : public PeriodicTask {
public:
    PeriodicEventSender()
        : PeriodicTask(DefaultRuntimeValues::PERIODIC_EVENT_SENDER_INTERVAL)
    {
    }
};

} // namespace economy
