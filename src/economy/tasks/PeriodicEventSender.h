#pragma once

#include "economy/tasks/PeriodicTask.h"

namespace economy {

/// Sends the queued tracking events.
class PeriodicEventSender : public PeriodicTask {
public:
    PeriodicEventSender();

    /// Outside developer mode, never more often than once a minute.
    void ResetInterval(int64_t interval) override;

protected:
    void TaskToRun() override;
};

} // namespace economy
